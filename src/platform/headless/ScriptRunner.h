#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace bd {

// Runs automation scripts against an engine: one command a line, `#` starts a comment.
// Queries print one line each to `out`; the first failing command stops the run.
class ScriptRunner {
public:
    using Args = std::vector<std::string>;
    // A command gets its words after the command name and the rest of the line after them;
    // it prints through Print and fails by throwing std::runtime_error.
    using Command = std::function<void(const Args& args, const std::string& line)>;

    ScriptRunner(Engine& engine, std::ostream& out);

    // Extra commands (the driving ones come from the vehicle layer).
    void AddCommand(const std::string& name, Command command);

    // Returns true when every line ran; otherwise `error` holds "line N: what".
    bool Run(std::istream& script, std::string* error);
    // Runs one line (no comment stripping of the caller needed); throws on failure.
    void RunLine(const std::string& line);

    void Print(const std::string& line);
    void RunFrames(long n);
    // The most frames `seconds` of game time may take at the current frame time and time
    // scale (with two to spare); fails when that is beyond any run. `seconds` is at least 0.
    long FrameLimitFor(double seconds, const std::string& asWritten) const;
    Scene& RequireScene();
    double frameTime = 1.0 / 60.0;

private:
    void RegisterBuiltins();
    std::string Query(const std::string& line);

    Engine& engine_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    std::uint64_t logCursor_ = 0;
    std::string* capture_ = nullptr;  // set while `expect` runs its query
};

// Splits a line into words; a word in double quotes may hold spaces.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace bd
