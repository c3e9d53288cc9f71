/*
 * Covers the small components of the level scenes: the level counter, the loading screen offer,
 * the two pause menus and the parkour loader. Each test builds a scene with just the objects its
 * component refers to, lets it start, then calls the component's operations and reads the result
 * from those objects or from the engine's screen, time and store. The two pause menus differ on
 * purpose: one leaves game time running, while the other stops it and must set it going again on
 * every way out.
 */
#include <gtest/gtest.h>

#include "flow/kit/PauseMenu.h"
#include "flow/levels/LevelCounter.h"
#include "flow/levels/LoadingScreenCounters.h"
#include "flow/levels/ParkourLevelLoader.h"
#include "flow/levels/PauseDayCarParking.h"
#include "flow/levels/SceneProbe.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

TEST(LevelCounterTest, ShowsTheStoredCountOutOfTwenty) {
    struct Case {
        bool stored;
        int levelNum;
        const char* text;
    };
    // The count is shown as stored and not capped, so 25 gives "25/20"; with nothing stored it
    // reads 0.
    for (Case tc : {Case{true, 7, "7/20"}, Case{false, 0, "0/20"}, Case{true, 20, "20/20"},
                    Case{true, 25, "25/20"}}) {
        SCOPED_TRACE(tc.text);
        test::SceneFixture fx;
        if (tc.stored) fx.engine.store.WriteInt("LevelNum", tc.levelNum);
        Text* text = nullptr;
        fx.Load([&](Scene& s) {
            text = s.CreateObject("Count")->AddComponent<Text>();
            // The text is linked after the component is added, which works because the counter
            // fills it in only once the scene starts.
            s.CreateObject("Counter")->AddComponent<LevelCounter>()->CountParkingLevel = text;
        });
        EXPECT_EQ(text->text, tc.text);
    }
}

TEST(LoadingScreenCountersTest, CloseHidesTheOffer) {
    test::SceneFixture fx;
    LoadingScreenCounters* c = nullptr;
    fx.Load([&](Scene& s) {
        c = s.CreateObject("Screen")->AddComponent<LoadingScreenCounters>();
        c->Offer2000 = s.CreateObject("Offer");
    });
    c->CloseOffer2000();
    EXPECT_FALSE(c->Offer2000->activeSelf());
}

TEST(PauseDayCarParkingTest, StartsAt1280x720AndSwitchesSizes) {
    test::SceneFixture fx;
    // Differs from 1280x720, so the size found after the load must have been set by the component.
    fx.engine.screenSize = {800, 600};
    PauseDayCarParking* p = nullptr;
    Camera* shown = nullptr;
    Camera* hidden = nullptr;
    fx.Load([&](Scene& s) {
        p = s.CreateObject("Pause")->AddComponent<PauseDayCarParking>();
        p->PauseMenu = s.CreateObject("Panel");
        p->PauseMenu->SetActive(false);
        shown = s.CreateObject("MainCamera")->AddComponent<Camera>();
        GameObject* off = s.CreateObject("MirrorCamera");
        hidden = off->AddComponent<Camera>();
        // The switched-off camera is here to show that the size changes reach inactive cameras
        // too.
        off->SetActive(false);
    });
    // Each size is asked of the display full screen; the picture width follows the viewport
    // until the 4:3 size pins every camera, shown or not, to 16:9.
    auto expectSize = [&](glm::ivec2 size) {
        EXPECT_EQ(fx.engine.screenSize, size);
        EXPECT_EQ(fx.engine.render.resolutionWidth, size.x);
        EXPECT_EQ(fx.engine.render.resolutionHeight, size.y);
        EXPECT_TRUE(fx.engine.render.fullScreen);
    };
    // The start lays the level out at 1280x720 and leaves the player's window mode alone.
    EXPECT_EQ(fx.engine.screenSize, glm::ivec2(1280, 720));
    EXPECT_FALSE(fx.engine.render.fullScreen);
    // Still 0: the start changes the layout size only and asks the display for no resolution.
    EXPECT_EQ(fx.engine.render.resolutionWidth, 0);
    EXPECT_EQ(shown->aspect, 0.0f);
    struct Case {
        void (PauseDayCarParking::*op)();
        glm::ivec2 size;
        float aspect;
    };
    constexpr float kWide = 1.7777778f;
    // The order matters, as the cases share one scene. 800x480 comes first, while the aspect is
    // still 0; 640x480 then sets it to 16:9, and the later sizes leave it there.
    for (Case tc : {Case{&PauseDayCarParking::Change800480, {800, 480}, 0.0f},
                    Case{&PauseDayCarParking::Change640480, {640, 480}, kWide},
                    Case{&PauseDayCarParking::Change19201080, {1920, 1080}, kWide},
                    Case{&PauseDayCarParking::Change1280720, {1280, 720}, kWide}}) {
        // Cleared before each call, so that every operation has to ask for full screen itself.
        fx.engine.render.fullScreen = false;
        (p->*tc.op)();
        expectSize(tc.size);
        EXPECT_FLOAT_EQ(shown->aspect, tc.aspect);
        EXPECT_FLOAT_EQ(hidden->aspect, tc.aspect);
    }
    // Its own panel buttons leave game time running.
    p->ActivatePause();
    EXPECT_TRUE(p->PauseMenu->activeSelf());
    EXPECT_EQ(fx.engine.time.timeScale, 1);
    p->DeActivatePause();
    EXPECT_FALSE(p->PauseMenu->activeSelf());
    EXPECT_EQ(fx.engine.time.timeScale, 1);
}

// The menu sits on the very panel it shows and hides, and that panel starts inactive, so Pause
// must work on a component whose object is switched off. Garage and Other are empty scenes that
// serve as places to go.
class PauseMenuTest : public ::testing::Test {
  protected:
    test::SceneFixture fx;
    PauseMenu* menu = nullptr;

    void SetUp() override {
        fx.engine.RegisterScene("Garage", [](Scene&) {});
        fx.engine.RegisterScene("Other", [](Scene&) {});
        fx.Load([&](Scene& s) {
            GameObject* panel = s.CreateObject("PausePanel");
            menu = panel->AddComponent<PauseMenu>();
            panel->SetActive(false);
        });
    }
};

TEST_F(PauseMenuTest, PauseStopsTimeAndResumeRestartsIt) {
    menu->Pause();
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_EQ(fx.engine.time.timeScale, 0);
    // With the time scale at 0 the frames still run but add nothing to the game time, so the two
    // values can be compared exactly.
    double before = fx.engine.time.time;
    fx.Frames(3);
    EXPECT_EQ(fx.engine.time.time, before);
    menu->Resume();
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_EQ(fx.engine.time.timeScale, 1);
    fx.Frames(1);
    EXPECT_GT(fx.engine.time.time, before);
}

TEST_F(PauseMenuTest, HomeResumesAndOpensTheGarage) {
    menu->Pause();
    menu->Home();
    // Time must be running as soon as Home returns, before the next frame brings in the garage.
    EXPECT_EQ(fx.engine.time.timeScale, 1);
    fx.Frames(1);
    EXPECT_EQ(fx.scene().name(), "Garage");
}

// Leaving the scene by any other way while paused must not freeze the next scene.
TEST_F(PauseMenuTest, ReplacedWhilePausedHandsOnRunningTime) {
    menu->Pause();
    // Goes straight to the engine, without Resume or Home, so the time scale has to be restored as
    // the paused scene is torn down.
    fx.engine.LoadScene("Other");
    fx.Frames(1);
    ASSERT_EQ(fx.scene().name(), "Other");
    EXPECT_EQ(fx.engine.time.timeScale, 1);
}

TEST(ParkourLevelLoaderTest, LoadLevelRestartsTheSceneOnGroupTwo) {
    test::SceneFixture fx;
    fx.engine.store.WriteInt("LevelID", 7);
    // Counts runs of the build function, which captures it by reference and is run again by the
    // reload, so it has to live as long as the test.
    int builds = 0;
    ParkourLevelLoader* loader = nullptr;
    fx.Load([&](Scene& s) {
        ++builds;
        loader = s.CreateObject("Parkour")->AddComponent<ParkourLevelLoader>();
        // The only group has index 0, so the stored 7 matches none. A loader that applied the
        // number would hide this group.
        loader->Levels.push_back(s.CreateObject("Group0", &loader->gameObject()));
    });
    // Its groups are left as the scene set them.
    EXPECT_TRUE(loader->Levels[0]->activeSelf());
    loader->LoadLevel();
    // The number is stored before the reload happens: the old 7 is already replaced by 2 here,
    // while the scene is built again only in the next frame.
    EXPECT_EQ(fx.engine.store.ReadInt("LevelID"), 2);
    fx.Frames(1);
    // The second build together with the unchanged scene name shows a restart of the same scene.
    // `loader` now points into the new one, since the build function assigns it again.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(fx.scene().name(), "Test");
}

}  // namespace
}  // namespace bd
