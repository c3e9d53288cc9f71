/*
 * Checks how a screenshot's path is chosen and what pressing F12 does in a running game. The name
 * tests call NewScreenshotPath with a fixed instant, while the key tests run the desktop loop for
 * a few frames through PressF12 and look at its exit status, its output and the files it left.
 * Each test works at a temporary path of its own, which it removes when it runs to its end.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/desktop/ScreenshotName.h"
#include "support/WindowShot.h"

namespace bd {
namespace {

namespace fs = std::filesystem;

// Returns a path with nothing at it; the folder is not created. The process id keeps test runs
// side by side apart, and the removal clears what an earlier process with the same id left.
fs::path FreshDir(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("baydrive-f12-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

// Names in UTC for the test's fixed instant, whatever the machine's zone.
class ScreenshotNameTest : public ::testing::Test {
  protected:
    // The old value is copied before setenv, which may invalidate getenv's pointer. An unset TZ
    // leaves saved_ empty, and TearDown then unsets it again rather than setting it to an empty
    // string.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    static constexpr std::time_t kWhen = 1700000000;  // 2023-11-14 22:13:20 UTC
    std::optional<std::string> saved_;
};

TEST_F(ScreenshotNameTest, NamesTheFileByDateAndTimeInAPrivateFolder) {
    fs::path data = FreshDir("name");
    std::string error;
    auto first = NewScreenshotPath(data, kWhen, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(*first, data / "screenshots" / "baydrive-20231114-221320.png");
    struct stat st {};
    ASSERT_EQ(::stat((data / "screenshots").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "a missing data folder is made private too";

    // The temporary stream closes at the end of the statement, so the name is taken before the
    // second call.
    std::ofstream(*first) << "taken";
    auto second = NewScreenshotPath(data, kWhen, &error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->filename(), "baydrive-20231114-221320-2.png");
    fs::remove_all(data);
}

TEST_F(ScreenshotNameTest, NoFolderToWriteIntoIsAnError) {
    fs::path file = FreshDir("blocked");
    std::ofstream(file) << "not a folder";
    // Three ways to fail: no path, a file in the folder's place, and a path beneath a file. The
    // string is new for each, so text in it comes from that call.
    for (const fs::path& data : {fs::path(), file, file / "deeper"}) {
        std::string error;
        EXPECT_FALSE(NewScreenshotPath(data, kWhen, &error)) << data;
        EXPECT_FALSE(error.empty()) << data;
    }
    fs::remove(file);
}

struct KeyRun {
    std::uint64_t lastFrame = 0;
    int status = -1;
    std::string out, err;
};

// Runs a game on `data` for 12 frames, pressing F12 on frame 4.
KeyRun PressF12(const fs::path& data) {
    KeyRun run;
    Engine engine(data);
    engine.render.vSyncCount = 0;
    engine.RegisterScene("Shot", [&](Scene& s) {
        ui::MakePanel(s, "Backdrop", ui::At(Anchor::Center, 0, 0, 1280, 720),
                      {0.2f, 0.6f, 0.3f, 1});
        auto* hook = s.CreateObject("Hook")->AddComponent<test::FrameHook>();
        hook->onUpdate = [&run](std::uint64_t frame) {
            run.lastFrame = frame;
            if (frame != 4) return;
            // SDL copies the event into its queue, so this local may go out of scope; the loop
            // then meets it as it would a real key press.
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_F12;
            SDL_PushEvent(&e);
        };
    });
    DesktopOptions opt;
    opt.width = test::WindowShot::kW;
    opt.height = test::WindowShot::kH;
    opt.frames = 12;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    run.status = RunDesktop(engine, opt);
    run.err = ::testing::internal::GetCapturedStderr();
    run.out = ::testing::internal::GetCapturedStdout();
    return run;
}

TEST(ScreenshotKeyTest, F12WritesTheWindowToTheDataFolderAndNamesIt) {
    fs::path data = FreshDir("key");
    KeyRun run = PressF12(data);
    EXPECT_EQ(run.status, 0);
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(data / "screenshots"))
        shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    EXPECT_NE(run.out.find("screenshot written to " + shots[0].string() + "\n"), std::string::npos)
        << run.out;
    test::WindowShot shot;
    std::string error;
    ASSERT_TRUE(gl::ReadPng(shots[0].string(), &shot.width, &shot.height, &shot.rgba, &error))
        << error;
    EXPECT_EQ(glm::ivec2(shot.width, shot.height),
              glm::ivec2(test::WindowShot::kW, test::WindowShot::kH));
    // The canvas centre shows the backdrop: 0.2, 0.6 and 0.3 of 255 are 51, 153 and 76.5. A
    // distance of 6 lets every channel be 3 off (5.2) but not 4 (6.9).
    glm::ivec3 centre = shot.AtCanvas(640, 360);
    EXPECT_LE(glm::length(glm::vec3(centre - glm::ivec3(51, 153, 77))), 6.f)
        << "the backdrop's colour: " << centre.r << " " << centre.g << " " << centre.b;
    fs::remove_all(data);
}

TEST(ScreenshotKeyTest, AShotThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    fs::path data = FreshDir("unwritable");
    fs::create_directories(data);
    std::ofstream(data / "screenshots") << "a file where the folder should be";
    KeyRun run = PressF12(data);
    EXPECT_EQ(run.status, 0);
    // The key is pressed on frame 4, so reaching 12 shows that the failed shot did not end the
    // run.
    EXPECT_EQ(run.lastFrame, 12u);
    EXPECT_EQ(run.out.find("screenshot"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("baydrive: cannot write the screenshot: "), std::string::npos)
        << run.err;
    fs::remove_all(data);
}

}  // namespace
}  // namespace bd
