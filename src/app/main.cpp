/*
 * Turns the command line into one run of the game. Each option's check looks at the text during
 * parsing, so the later code converts values without testing them again. Run then builds the
 * engine, registers the scenes and gives the engine to the window runner or the headless one,
 * whose result becomes the exit status. The engine is a local of Run, so it is already destroyed
 * when main asks whether a quit signal arrived.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <regex>

#include "platform/Engine.h"
#include "platform/QuitSignals.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/render/AdaptiveQuality.h"
#include "platform/store/DataDir.h"
#include "scenes/GameScenes.h"
#ifdef BAYDRIVE_HAS_DESKTOP
#include "platform/desktop/DesktopRunner.h"
#endif

namespace {
// Also fits a 32-bit long, so the limit holds on platforms where long is that narrow.
constexpr long kMostFrames = 1'000'000'000;  // --frames: over six months at 60 frames a second

// Returns the process's exit status: 1 for options that contradict each other or name an unknown
// scene, otherwise what the parser or the chosen runner returns.
int Run(int argc, char** argv) {
    CLI::App app{"Baydrive: a car game of garages, parking, stunts and a free-roam city."};
    bool headless = false, verbose = false, fullscreen = false, stats = false;
    std::string script, dataDir, window = "1280x720", screenshot, scene, clock;
    double dt = 1.0 / 60.0;
    long frames = 0;
    // -1 stands for "not given": the check on --quality-cut accepts nothing below 0, so a user
    // cannot enter it.
    int heldCut = -1;
    app.add_flag("--headless", headless, "Run without a window (scripts, tests, benchmarks)");
    // An empty name would silently mean "none" (the demo, the default folder, no screenshot).
    auto named = [](const char* what) {
        // CLI11 takes an empty string as a pass and any other as the error text. The pointer is
        // captured by value and outlives this call because each caller passes a string literal.
        return [what](const std::string& s) {
            return s.empty() ? std::string("expected ") + what : std::string();
        };
    };
    app.add_option("--script", script, "Automation script to run headless ('-' for stdin)")
        ->check(named("a script file, or - for standard input"));
    app.add_option("--data-dir", dataDir,
                   "Folder for saves and settings (default: XDG data folder)")
        ->check(named("a folder"));
    app.add_option("--dt", dt, "Fixed frame time of the headless runner in seconds")
        ->check([](const std::string& s) {
            // A range check alone lets "nan" through: every comparison with it is false.
            char* end = nullptr;
            // The end pointer catches text that is only partly a number: "0.01s" stops at the s
            // and is refused, and "abc" leaves end at the start.
            double v = std::strtod(s.c_str(), &end);
            return end != s.c_str() && *end == '\0' && std::isfinite(v) && v >= 0.0001 && v <= 1.0
                       ? std::string()
                       : std::string("expected seconds from 0.0001 to 1");
        });
    app.add_flag("--verbose", verbose, "Write engine log lines to stderr");
    app.add_option("--window", window, "Window size WxH")->check([](const std::string& s) {
        std::smatch m;
        // Five digits at most keep stoi from overflowing, and && makes sure m is filled before it
        // is read. "99999x1" passes the pattern but fails the limit; "0x720" already fails the
        // pattern.
        bool fits = std::regex_match(s, m, std::regex("([1-9][0-9]{0,4})x([1-9][0-9]{0,4})")) &&
                    std::stoi(m[1]) <= 16384 && std::stoi(m[2]) <= 16384;
        return fits ? std::string()
                    : std::string("expected WxH from 1x1 up to 16384x16384, e.g. 1280x720");
    });
    app.add_flag("--fullscreen", fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_option("--screenshot", screenshot, "Write a PNG of frame N (see --frames) and quit")
        ->check(named("a PNG file name"));
    app.add_option("--frames", frames, "Frame for --screenshot, or frames to run before quitting")
        ->check([](const std::string& s) {
            long v = -1;
            // from_chars skips no spaces and accepts no plus sign. "60x" leaves end short of the
            // text's end, and a number too big for long sets ec, so both are refused.
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            return ec == std::errc() && end == s.data() + s.size() && v >= 0 && v <= kMostFrames
                       ? std::string()
                       : "expected a whole number from 0 to " + std::to_string(kMostFrames);
        });
    app.add_flag("--stats", stats,
                 "Print median and worst frame time, the frames at each adaptive cut and peak "
                 "memory at quit");
    app.add_option("--quality-cut", heldCut,
                   "Hold adaptive quality at this step (0 none to " +
                       std::to_string(bd::AdaptiveQuality::kSteps) + ") for the whole run")
        ->check(CLI::Range(0, bd::AdaptiveQuality::kSteps));
    app.add_option("--scene", scene, "Open the window in this scene instead of the start-up scene")
        ->check(named("a scene name"));
    app.add_option("--clock", clock, "Start the game clock at a local time: \"YYYY-MM-DD HH:MM:SS\"")
        ->check([](const std::string& s) {
            // Text of the right form can still fail the second step, so both results are tested
            // here. The clock setting after parsing dereferences both without a test and relies on
            // this.
            auto c = bd::ParseIsoDateTime(s);
            return c && bd::FromLocal(*c) ? std::string() : std::string("expected YYYY-MM-DD HH:MM:SS");
        });
    // The macro returns from Run on a bad option and also on --help, so neither gets as far as
    // creating the engine.
    CLI11_PARSE(app, argc, argv);

    // Stays unset when the option is absent, which leaves the choice of folder to ResolveDataDir.
    std::optional<std::filesystem::path> cliDir;
    if (!dataDir.empty()) cliDir = dataDir;
    bd::Engine engine(bd::ResolveDataDir(cliDir));
    engine.log.verbose = verbose;
    // Must come before the --scene test below, which looks the name up in this engine.
    bd::RegisterGameScenes(engine);
    if (!clock.empty()) engine.services().clock.Set(*bd::FromLocal(*bd::ParseIsoDateTime(clock)));

    if (!scene.empty() && engine.BuildIndexOf(scene) < 0) {
        std::cerr << "--scene: no scene is called '" << scene << "'\n";
        return 1;
    }
    // Set before the screenshot test, so that --script together with --screenshot is refused as
    // well.
    if (!script.empty()) headless = true;
    if (headless && !screenshot.empty()) {
        std::cerr << "--screenshot: needs the window; a headless run draws nothing\n";
        return 1;
    }
#ifdef BAYDRIVE_HAS_DESKTOP
    if (!headless) {
        bd::DesktopOptions opt;
        // Both numbers are always written, since the default and every accepted --window value
        // have the form WxH.
        std::sscanf(window.c_str(), "%dx%d", &opt.width, &opt.height);
        opt.fullscreen = fullscreen;
        opt.screenshot = screenshot;
        opt.frames = frames;
        opt.stats = stats;
        opt.scene = scene;
        opt.heldCut = heldCut;
        return bd::RunDesktop(engine, opt);
    }
#else
    if (!headless) std::cerr << "This build has no window front-end; running headless.\n";
#endif
    // Reached by headless runs, and by every run in a build without the window front-end. The
    // frame time is either 1/60 or a value its check has accepted.
    bd::HeadlessOptions opt;
    opt.script = script;
    opt.frameTime = dt;
    return bd::RunHeadless(engine, opt, std::cout, std::cerr, bd::GameScriptExtensions());
}

}  // namespace

int main(int argc, char** argv) {
    // Ctrl-C and the like end the run as closing the window does; once the game has shut down
    // (every write committed), the process ends by that signal.
    bd::CatchQuitSignals();
    const int status = Run(argc, argv);
    // Zero means that no signal was caught, and Run's own status is then returned.
    if (const int signal = bd::CaughtQuitSignal()) bd::EndBySignal(signal);
    return status;
}
