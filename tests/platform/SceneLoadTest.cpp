/*
 * Follows scene switching through the engine: scenes are registered with a build function, a load
 * is only asked for, and the result is read after the next Frame. The fixture's scenes each hold
 * one component that adds to a shared counter when destroyed, so a test sees both which scene is
 * active and whether the old one was torn down. The last test uses an engine of its own, opened on
 * a directory, and follows a store write through a switch into a second store reading the same
 * file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/Engine.h"

namespace bd {
namespace {

class Marker : public Component {
    BD_COMPONENT(Marker)
public:
    explicit Marker(int* destroyed) : destroyed_(destroyed) {}
    void OnDestroy() override { ++*destroyed_; }

private:
    int* destroyed_;
};

struct SceneLoadFixture : ::testing::Test {
    Engine engine;
    int destroyed = 0;
    void SetUp() override {
        for (const char* name : {"Startup", "Garage", "Levels"}) {
            // The builder runs later, inside a Frame, so it copies `name`. That pointer leads to a
            // string literal and stays good after the loop.
            engine.RegisterScene(name, [this, name](Scene& s) {
                s.CreateObject(std::string(name) + "Root")->AddComponent<Marker>(&destroyed);
            });
        }
    }
    void Frame() { engine.Frame(1.0 / 60); }
};

TEST_F(SceneLoadFixture, LoadByNameOrIndexReplacesAtTheEndOfTheFrame) {
    // Indices follow the order of registration: Startup 0, Garage 1, Levels 2.
    EXPECT_EQ(engine.BuildIndexOf("Garage"), 1);
    EXPECT_EQ(engine.SceneNameAt(2), "Levels");
    EXPECT_TRUE(engine.LoadScene(0));
    EXPECT_EQ(engine.activeScene(), nullptr) << "the switch waits for the end of the frame";
    Frame();
    EXPECT_EQ(engine.activeScene()->name(), "Startup");
    EXPECT_TRUE(engine.LoadScene("Levels"));
    Frame();
    EXPECT_EQ(engine.activeScene()->name(), "Levels");
    // One, not two: Startup's marker died at the second switch, and the marker of Levels is still
    // alive.
    EXPECT_EQ(destroyed, 1) << "loading a scene destroys every object of the previous one";
    EXPECT_NE(engine.activeScene()->Find("LevelsRoot"), nullptr);
}

TEST_F(SceneLoadFixture, UnknownScenesAreRefusedWithALogLine) {
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    EXPECT_FALSE(engine.LoadScene(7));
    EXPECT_FALSE(engine.LoadScene(-1));
    EXPECT_TRUE(engine.log.Contains("Scene 'Nowhere' couldn't be loaded: it is not in the build"));
    auto load = engine.LoadSceneAsync("Nowhere");
    // An unknown name still gives a load to look at, already done, so code polling isDone comes to
    // an end.
    EXPECT_TRUE(load->isDone);
    Frame();
    EXPECT_EQ(engine.activeScene(), nullptr);
}

TEST_F(SceneLoadFixture, BackgroundLoadWaitsForActivationAndReportsProgress) {
    engine.LoadScene("Startup");
    Frame();
    auto load = engine.LoadSceneAsync("Garage");
    Frame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f) << "built but held back";
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(engine.activeScene()->name(), "Startup");
    EXPECT_FALSE(load->isDone);
    load->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.f);
    EXPECT_EQ(engine.activeScene()->name(), "Garage");
}

TEST_F(SceneLoadFixture, ReloadBuildsTheSameSceneAfresh) {
    engine.LoadScene("Levels");
    Frame();
    Scene* before = engine.activeScene();
    // Added by hand and not by the builder, so its absence after the reload shows the builder ran
    // on an empty scene.
    before->CreateObject("extra");
    engine.ReloadScene();
    Frame();
    EXPECT_EQ(engine.activeScene()->name(), "Levels");
    EXPECT_EQ(engine.activeScene()->Find("extra"), nullptr);
}

TEST(SceneSwitch, EverySwitchMakesPendingStoreWritesDurable) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() /
               ("bd-switch-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block ends the engine, and its store with it, before the file is opened again
        // below.
        Engine engine(dir);
        engine.RegisterScene("A", [](Scene&) {});
        engine.RegisterScene("B", [](Scene&) {});
        engine.LoadScene("A");
        engine.Frame(1.0 / 60);
        engine.store.WriteInt("Coins", 5);
        EXPECT_GT(engine.store.PendingCount(), 0u);
        engine.LoadScene("B");
        engine.Frame(1.0 / 60);
        engine.store.Flush();  // waits for what the switch handed over, asks for nothing
        EXPECT_EQ(engine.store.PendingCount(), 0u);
    }
    ProgressStore reopened;
    reopened.Open(dir / "progress.db");
    EXPECT_EQ(reopened.ReadInt("Coins"), 5);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bd
