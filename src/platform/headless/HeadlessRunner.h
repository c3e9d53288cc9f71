#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace bd {

class ScriptRunner;

struct HeadlessOptions {
    std::string script;  // a file, "-" for standard input, empty for the start-up demo
    double frameTime = 1.0 / 60.0;
};

// Hook for subsystems that add script commands (the vehicle layer adds the driving ones).
using ScriptExtension = void (*)(ScriptRunner&, Engine&);

// Runs the game without a window. Returns the process exit status.
int RunHeadless(Engine& engine, const HeadlessOptions& options, std::ostream& out,
                std::ostream& err, const std::vector<ScriptExtension>& extensions = {});

}  // namespace bd
