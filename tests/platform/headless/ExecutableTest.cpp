#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bd {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
};

// Runs the built game headless on a fresh data folder with the given script on stdin.
// The script text, options and paths are ours, fixed in this file.
Outcome RunGame(const std::string& script, const fs::path& data, const std::string& options = "") {
    const char* exe = std::getenv("BAYDRIVE_TEST_EXE");
    if (!exe) return {-1, "BAYDRIVE_TEST_EXE is not set"};
    fs::path scriptFile = data / "script.bds";
    std::ofstream(scriptFile) << script;
    std::string cmd = std::string("'") + exe + "' --headless --data-dir '" + data.string() +
                      "' " + options + " --script - < '" + scriptFile.string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    Outcome o{-1, {}};
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) o.out.append(buf.data(), n);
    int st = pclose(p);
    o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return o;
}

struct ExecutableFixture : ::testing::Test {
    fs::path data;
    void SetUp() override {
        if (!std::getenv("BAYDRIVE_TEST_EXE")) GTEST_SKIP() << "run through ctest";
        data = fs::temp_directory_path() /
               ("bd-exe-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(getpid()));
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
    for (const char* options : {"--window 99999x99999", "--window 0x0", "--window 640x"}) {
        Outcome o = RunGame("scene\n", data, options);
        EXPECT_NE(o.status, 0) << options;
        EXPECT_NE(o.out.find("--window: expected WxH up to 16384x16384"), std::string::npos)
            << options << ": " << o.out;
    }
    Outcome ok = RunGame("load Garage\nscene\n", data, "--dt 0.02 --window 16384x100");
    EXPECT_EQ(ok.status, 0) << ok.out;
    EXPECT_NE(ok.out.find("Garage\n"), std::string::npos) << ok.out;
}

TEST_F(ExecutableFixture, FailingScriptExitsOneAndNamesTheLine) {
    Outcome o = RunGame("scene\nload Nowhere\nscene\n", data);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("error: line 2: unknown scene 'Nowhere'"), std::string::npos) << o.out;
}

TEST_F(ExecutableFixture, StoreSaveSurvivesSigkillRightAfter) {
    // The game saves, prints a line, then keeps running; the test kills it with SIGKILL as soon
    // as the line arrives. Nothing the save covered may be lost.
    fs::path scriptFile = data / "save.bds";
    std::ofstream(scriptFile) << "store set Coins int 1234\nstore set Nickname text Ace\n"
                                 "store save\nstore get Coins int\nframes 100000000\n";
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        std::string dir = data.string(), script = scriptFile.string();
        execl(std::getenv("BAYDRIVE_TEST_EXE"), "baydrive", "--headless", "--data-dir", dir.c_str(),
              "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFd[1]);
    std::string got;
    char c;
    while (got.find('\n') == std::string::npos && read(pipeFd[0], &c, 1) == 1) got += c;
    kill(pid, SIGKILL);
    int st = 0;
    waitpid(pid, &st, 0);
    close(pipeFd[0]);
    EXPECT_EQ(got, "1234\n");
    EXPECT_TRUE(WIFSIGNALED(st));
    Outcome again = RunGame("store get Coins int\nstore get Nickname text\n", data);
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(again.out, "1234\nAce\n");
}

}  // namespace
}  // namespace bd
