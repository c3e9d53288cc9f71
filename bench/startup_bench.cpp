// Time from process start to the end of the garage's first frame, headless: the game is started
// with a script that loads the start-up scene, runs until the garage has run one frame and then
// prints the scene's name; the clock stops when that line arrives. Measured per run, on a fresh
// data folder (first start: settings and database created) and on one used before.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Folder = bd::bench::TempFolder;

// Start-up takes two frames to begin, two more to load the garage, one for the garage.
constexpr const char* kScript =
    "load Startup\n"
    "frames 3\n"
    "scene\n";

// The reachability check goes to a closed local port, so nothing leaves the machine.
void WriteConfig(const fs::path& dataDir) {
    std::ofstream(dataDir / "config.json")
        << R"({ "reachabilityHost": "127.0.0.1", "reachabilityPort": 9, "reachabilityTimeoutMs": 300 })"
        << '\n';
}

// Runs the game once; returns the seconds until it printed the garage's name, or -1 (with
// `why`) when it failed.
double RunOnce(const fs::path& dataDir, const fs::path& script, std::string& why) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        why = "pipe failed";
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string exe = BAYDRIVE_EXE, dir = dataDir.string(), file = script.string();
    std::string a1 = "--headless", a2 = "--data-dir", a3 = "--script";
    char* argv[] = {exe.data(), a1.data(), a2.data(), dir.data(), a3.data(), file.data(), nullptr};

    auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        why = "cannot start " + exe;
        return -1;
    }
    std::string printed;
    double seconds = -1;
    char buf[256];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) {
        printed.append(buf, static_cast<std::size_t>(n));
        if (seconds < 0 && printed.find("Garage\n") != std::string::npos)
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = "the game failed: " + printed;
        return -1;
    }
    if (seconds < 0) why = "the game did not reach the garage: " + printed;
    return seconds;
}

void Run(benchmark::State& state, bool freshFolder) {
    Folder scratch;
    fs::path script = scratch.path() / "startup.bds";
    std::ofstream(script) << kScript;
    fs::path used = scratch.path() / "used";
    fs::create_directory(used);
    WriteConfig(used);

    for (auto _ : state) {
        std::string why;
        double seconds;
        if (freshFolder) {
            Folder data;
            WriteConfig(data.path());
            seconds = RunOnce(data.path(), script, why);
        } else {
            seconds = RunOnce(used, script, why);
        }
        if (seconds < 0) {
            state.SkipWithError(why.c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartToGarageFirstFrame_FreshFolder(benchmark::State& state) { Run(state, true); }
void BM_StartToGarageFirstFrame_UsedFolder(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_StartToGarageFirstFrame_FreshFolder)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToGarageFirstFrame_UsedFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
