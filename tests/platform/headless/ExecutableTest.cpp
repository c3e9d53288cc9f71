#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bd {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
};

// Runs the built game with these options (shell words), standard error joined to the output.
// The options and paths are ours, fixed in this file.
Outcome RunWith(const std::string& options) {
    const char* exe = std::getenv("BAYDRIVE_TEST_EXE");
    if (!exe) return {-1, "BAYDRIVE_TEST_EXE is not set"};
    std::string cmd = std::string("'") + exe + "' " + options + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    Outcome o{-1, {}};
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) o.out.append(buf.data(), n);
    int st = pclose(p);
    o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return o;
}

// Runs the built game headless on a fresh data folder with the given script on stdin.
Outcome RunGame(const std::string& script, const fs::path& data, const std::string& options = "") {
    fs::path scriptFile = data / "script.bds";
    std::ofstream(scriptFile) << script;
    return RunWith("--headless --data-dir '" + data.string() + "' " + options + " --script - < '" +
                   scriptFile.string() + "'");
}

struct ExecutableFixture : ::testing::Test {
    fs::path data;
    void SetUp() override {
        if (!std::getenv("BAYDRIVE_TEST_EXE")) GTEST_SKIP() << "run through ctest";
        data = fs::temp_directory_path() /
               ("bd-exe-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "config.json")
            << R"({"reachabilityHost": "127.0.0.1", "reachabilityPort": 9, "reachabilityTimeoutMs": 200})";
    }
    void TearDown() override { fs::remove_all(data); }
};

TEST_F(ExecutableFixture, OptionsOutOfTheirRangeAreRefusedWithTheRule) {
    for (const char* options : {"--dt nan", "--dt inf", "--dt 0", "--dt 2", "--dt 0.5s"}) {
        Outcome o = RunGame("scene\n", data, options);
        EXPECT_NE(o.status, 0) << options;
        EXPECT_NE(o.out.find("--dt: expected seconds from 0.0001 to 1"), std::string::npos)
            << options << ": " << o.out;
    }
    for (const char* options :
         {"--window 99999x99999", "--window 0x0", "--window 640x", "--window 16385x1"}) {
        Outcome o = RunGame("scene\n", data, options);
        EXPECT_NE(o.status, 0) << options;
        EXPECT_NE(o.out.find("--window: expected WxH from 1x1 up to 16384x16384"),
                  std::string::npos)
            << options << ": " << o.out;
    }
    for (const char* options : {"--frames -1", "--frames 1.5", "--frames 1000000001"}) {
        Outcome o = RunGame("scene\n", data, options);
        EXPECT_NE(o.status, 0) << options;
        EXPECT_NE(o.out.find("--frames: expected a whole number from 0 to 1000000000"),
                  std::string::npos)
            << options << ": " << o.out;
    }
    // An empty name would have meant the default folder, or no script at all.
    Outcome noDir = RunWith("--headless --data-dir '' --script -");
    EXPECT_NE(noDir.status, 0);
    EXPECT_NE(noDir.out.find("--data-dir: expected a folder"), std::string::npos) << noDir.out;
    Outcome noScript = RunWith("--headless --data-dir '" + data.string() + "' --script ''");
    EXPECT_NE(noScript.status, 0);
    EXPECT_NE(noScript.out.find("--script: expected a script file"), std::string::npos)
        << noScript.out;
    for (const char* options : {"--dt 0.02 --window 16384x100", "--window 1x1", "--window 9x9"}) {
        Outcome ok = RunGame("load Garage\nscene\n", data, options);
        EXPECT_EQ(ok.status, 0) << options << ": " << ok.out;
        EXPECT_NE(ok.out.find("Garage\n"), std::string::npos) << ok.out;
    }
}

TEST_F(ExecutableFixture, WhatCannotBeDoneFailsInOneLine) {
    struct Case {
        std::string options;
        std::string line;
    };
    const std::string game = "--headless --data-dir '" + data.string() + "' ";
    for (const Case& c : std::vector<Case>{
             {"--script '" + data.string() + "'",
              "error: cannot read script " + data.string() + ": it is a folder\n"},
             // Opens, then every read fails (root cannot read past this either).
             {"--script /proc/self/mem", "error: line 1: cannot read the script\n"},
             {"--script '" + (data / "none.bds").string() + "'",
              "error: cannot read script " + (data / "none.bds").string() +
                  ": No such file or directory\n"},
             {"--screenshot '" + (data / "shot.png").string() + "' --frames 3",
              "--screenshot: needs the window; a headless run draws nothing\n"},
         }) {
        Outcome o = RunWith(game + c.options);
        EXPECT_EQ(o.status, 1) << c.options;
        EXPECT_EQ(o.out, c.line) << c.options;
    }
    EXPECT_FALSE(fs::exists(data / "shot.png"));
}

TEST_F(ExecutableFixture, ACommandWhoseSceneWasReplacedFailsInsteadOfReadingFreedMemory) {
    // The pause menu's home button asks for the garage; the next frame, run by `hit`, loads it.
    Outcome o = RunGame(
        "store set CarID int 0\nload Day_Scene\npress @PauseButton\npress @HomeButton\n"
        "hit @Free_Building1\n",
        data);
    EXPECT_EQ(o.status, 1) << o.out;
    EXPECT_NE(o.out.find("error: line 5: the scene changed to Garage while hit @Free_Building1 "
                         "ran; its target is gone"),
              std::string::npos)
        << o.out;
}

TEST_F(ExecutableFixture, FailingScriptExitsOneAndNamesTheLine) {
    Outcome o = RunGame("scene\nload Nowhere\nscene\n", data);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("error: line 2: unknown scene 'Nowhere'"), std::string::npos) << o.out;
}

// Runs the script with the game in a child, waits for its first printed line, then sends the
// game `signal` and returns that line; `status` gets how the game ended.
std::string FirstLineThenSignal(const fs::path& data, const std::string& script, int signal,
                                int* status) {
    fs::path scriptFile = data / "kill.bds";
    std::ofstream(scriptFile) << script;
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        std::string dir = data.string(), file = scriptFile.string();
        execl(std::getenv("BAYDRIVE_TEST_EXE"), "baydrive", "--headless", "--data-dir", dir.c_str(),
              "--script", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFd[1]);
    std::string got;
    char c;
    while (got.find('\n') == std::string::npos && read(pipeFd[0], &c, 1) == 1) got += c;
    kill(pid, signal);
    waitpid(pid, status, 0);
    close(pipeFd[0]);
    return got;
}

// The same with SIGKILL, which no game can catch.
std::string FirstLineThenSigkill(const fs::path& data, const std::string& script) {
    int st = 0;
    std::string got = FirstLineThenSignal(data, script, SIGKILL, &st);
    if (!WIFSIGNALED(st)) got += " (the game was not killed)";
    return got;
}

TEST_F(ExecutableFixture, StoreSaveSurvivesSigkillRightAfter) {
    // The game saves, prints a line, then keeps running; it is killed as soon as the line
    // arrives. Nothing the save covered may be lost.
    EXPECT_EQ(FirstLineThenSigkill(data,
                                   "store set Coins int 1234\nstore set Nickname text Ace\n"
                                   "store save\nstore get Coins int\nframes 10000000\n"),
              "1234\n");
    Outcome again = RunGame("store get Coins int\nstore get Nickname text\n", data);
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(again.out, "1234\nAce\n");
}

TEST_F(ExecutableFixture, AWriteIsCommittedWithinTwoSecondsOfRealTimeWhileAScriptSleeps) {
    // Headless frames count fixed time: a script that only sleeps ran none, so nothing was
    // committed and a kill lost the write.
    EXPECT_EQ(FirstLineThenSigkill(data,
                                   "store set Coins int 77\nsleep 2.5\nstore get Coins int\n"
                                   "sleep 10\n"),
              "77\n");
    Outcome again = RunGame("store get Coins int\n", data);
    EXPECT_EQ(again.out, "77\n");
}

// Feeds the script to the game's standard input and keeps that open, as a tester's program
// driving the game line by line does; once the first printed line arrives, waits `seconds` and
// sends `signal`. `status` gets how the game ended.
std::string PipedFirstLineThenSignal(const fs::path& data, const std::string& script,
                                     double seconds, int signal, int* status) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        std::string dir = data.string();
        execl(std::getenv("BAYDRIVE_TEST_EXE"), "baydrive", "--headless", "--data-dir", dir.c_str(),
              "--script", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (write(in[1], script.data(), script.size()) != static_cast<ssize_t>(script.size()))
        return "write failed";
    std::string got;
    char c;
    while (got.find('\n') == std::string::npos && read(out[0], &c, 1) == 1) got += c;
    usleep(static_cast<useconds_t>(seconds * 1e6));
    kill(pid, signal);
    waitpid(pid, status, 0);
    close(in[1]);
    close(out[0]);
    return got;
}

TEST_F(ExecutableFixture, AWriteIsCommittedWhileTheGameWaitsForItsNextLine) {
    // Nothing runs while the next line has not come: no frame, no sleep. The write must still
    // be committed within two seconds of real time, so a kill then loses nothing.
    int st = 0;
    EXPECT_EQ(PipedFirstLineThenSignal(data, "store set Coins int 78\nstore get Coins int\n", 2.6,
                                       SIGKILL, &st),
              "78\n");
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << "status " << st;
    EXPECT_EQ(RunGame("store get Coins int\n", data).out, "78\n");
    // A quit signal ends the wait at once, by that signal.
    EXPECT_EQ(PipedFirstLineThenSignal(data, "store set Coins int 79\nstore get Coins int\n", 0.1,
                                       SIGTERM, &st),
              "79\n");
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGTERM) << "status " << st;
    EXPECT_EQ(RunGame("store get Coins int\n", data).out, "79\n");
}

// Ctrl-C, SIGTERM and SIGHUP end the game as closing the window does: a write not yet
// committed (the script sleeps well under the two seconds) is committed, and the game ends by
// the signal itself, so a shell sees the usual status.
TEST_F(ExecutableFixture, AQuitSignalCommitsWhatWasWrittenAndEndsByThatSignal) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove(data / "progress.db");
        int st = 0;
        EXPECT_EQ(FirstLineThenSignal(data,
                                      "store set Coins int 55\nstore get Coins int\nsleep 10\n"
                                      "sleep 10\n",
                                      signal, &st),
                  "55\n");
        EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == signal) << "status " << st;
        Outcome again = RunGame("store get Coins int\n", data);
        EXPECT_EQ(again.out, "55\n");
    }
}

// The garage's quit button asks first; quitting ends the run at once with every write kept.
TEST_F(ExecutableFixture, QuittingFromTheGarageCommitsAndEndsTheRun) {
    Outcome o = RunGame(
        "store set ConsentWindow int 1\nstore set NicknameWindow int 1\nload Garage\n"
        "store set Coins int 321\npress @QuitButton\nexpect shown @QuitWindow == 1\n"
        "press @QuitYes\nstore set Coins int 1\nscene\n",
        data);
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, "") << "nothing runs after the quit";
    EXPECT_EQ(RunGame("store get Coins int\n", data).out, "321\n");
}

}  // namespace
}  // namespace bd
