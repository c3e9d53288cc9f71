#include "platform/headless/HeadlessRunner.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

#include "platform/Services.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/WaitingInput.h"

namespace bd {
namespace {

// Without a script: start the game at its first scene and report each scene it reaches until
// the first scene the player can act in (the garage) has run for a moment.
int RunDemo(Engine& engine, ScriptRunner& runner, std::ostream& out) {
    std::string first = engine.SceneNameAt(0);
    out << "headless: loading " << first << '\n';
    engine.LoadScene(0);
    std::string last;
    std::uint64_t cursor = engine.log.Sequence();
    for (int frame = 0; frame < 600 && !engine.quitRequested(); ++frame) {
        runner.RunFrames(1);
        for (auto& l : engine.log.Since(cursor, &cursor, LogLevel::Info))
            out << "log: " << l << '\n';
        Scene* s = engine.activeScene();
        if (s && s->name() != last) {
            last = s->name();
            out << "headless: frame " << engine.time.frameCount << ": scene " << last << '\n';
        }
        if (s && s->buildIndex() != 0 && frame > 120) break;
    }
    out << "headless: stopped in " << last << " after " << engine.time.frameCount << " frames\n";
    out << "Run with --script FILE for an automation script, or without --headless for the "
           "window.\n";
    return 0;
}

}  // namespace

int RunHeadless(Engine& engine, const HeadlessOptions& options, std::ostream& out,
                std::ostream& err, const std::vector<ScriptExtension>& extensions) {
    // Without a window nobody sees a browser: links are recorded, not opened.
    engine.services().links.launch = false;
    ScriptRunner runner(engine, out);
    runner.frameTime = options.frameTime;
    for (auto ext : extensions) ext(runner, engine);

    int status = 0;
    if (options.script.empty()) {
        status = RunDemo(engine, runner, out);
    } else {
        std::ifstream file;
        // Standard input may keep the game waiting for its next line: meanwhile writes still
        // get their real-time commit, and a quit signal ends the wait.
        WaitingInput waiting(
            0, [&engine] { engine.TickStore(); }, [&engine] { return engine.quitRequested(); });
        std::istream standardInput(&waiting);
        std::istream* in = &standardInput;
        if (options.script != "-") {
            std::error_code ec;
            if (std::filesystem::is_directory(options.script, ec)) {
                err << "error: cannot read script " << options.script << ": it is a folder\n";
                return 1;
            }
            file.open(options.script);
            if (!file) {
                err << "error: cannot read script " << options.script << ": "
                    << std::strerror(errno) << '\n';
                return 1;
            }
            in = &file;
        }
        std::string error;
        if (!runner.Run(*in, &error)) {
            err << "error: " << error << '\n';
            status = 1;
        }
    }
    engine.Shutdown();
    return status;
}

}  // namespace bd
