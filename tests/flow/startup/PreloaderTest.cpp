/*
 * Follows a start-up component frame by frame as it loads the garage and switches to it.
 * LoadingGame brings up the start-up scene, and each test then advances frames: the first logs the
 * progress and a later one brings the switch. The consent question runs alongside and does not
 * hold the switch back.
 */
#include <gtest/gtest.h>

#include "flow/startup/Preloader.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// A start-up scene with a Preloader and an unanswered consent window, and a marker "Garage".
struct LoadingGame {
    test::SceneFixture fx;
    GameObject* window = nullptr;

    LoadingGame() {
        // The scene must be registered under the name the component loads; the last test leaves it
        // out on purpose.
        fx.engine.RegisterScene("Garage", [](Scene& s) { s.CreateObject("GarageMarker"); });
        fx.Load(
            [&](Scene& s) {
                window = s.CreateObject("GDPRWindow");
                s.CreateObject("Preloader")->AddComponent<Preloader>()->GDPRWindow = window;
            },
            "Startup");
    }
    std::string SceneName() { return fx.scene().name(); }
};

TEST(Preloader, WaitsOneFrameThenLogsTheProgressAndSwitchesWhenLoaded) {
    LoadingGame g;
    // The first frame of the scene only waits.
    EXPECT_FALSE(g.fx.engine.log.Contains("Pro :0"));
    EXPECT_FALSE(g.fx.engine.SwitchPending());

    g.fx.Frames(1);
    EXPECT_TRUE(g.fx.engine.log.Contains("Pro :0"));
    EXPECT_EQ(g.SceneName(), "Startup") << "the start-up scene stays until the garage is loaded";

    // Bounded at 10 frames without fixing which one brings the switch; the ASSERT below catches a
    // switch that never came.
    for (int i = 0; i < 10 && g.SceneName() != "Garage"; ++i) g.fx.Frames(1);
    ASSERT_EQ(g.SceneName(), "Garage");
    EXPECT_NE(g.fx.scene().Find("GarageMarker"), nullptr);
    auto lines = g.fx.engine.log.Since(0);
    // rfind with position 0 matches only at the start of a line, so this counts the progress lines
    // of the whole load.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Pro :", 0) == 0; }),
              1);
}

TEST(Preloader, TheGarageIsShownEvenIfConsentWasNeverAnswered) {
    LoadingGame g;
    g.fx.Frames(5);
    EXPECT_EQ(g.SceneName(), "Garage");
    // Loading the garage must not mark the question as answered.
    EXPECT_EQ(g.fx.engine.store.ReadInt("ConsentWindow"), 0);
}

TEST(Preloader, AConsentAnswerGivenWhileLoadingIsKeptInTheGarage) {
    LoadingGame g;
    g.fx.Frames(1);
    // Called while the start-up scene is still active, since the lookup goes through the current
    // scene.
    g.fx.scene().Find("Preloader")->GetComponent<Preloader>()->ConsentNo();
    g.fx.Frames(5);
    ASSERT_EQ(g.SceneName(), "Garage");
    EXPECT_EQ(g.fx.engine.store.ReadInt("GDPRConsent"), 1);
    EXPECT_EQ(g.fx.engine.store.ReadInt("ConsentWindow"), 1);
}

TEST(Preloader, WithoutAGarageInTheBuildTheStartUpSceneStays) {
    test::SceneFixture fx;
    fx.Load([](Scene& s) { s.CreateObject("Preloader")->AddComponent<Preloader>(); }, "Startup");
    fx.Frames(5);
    EXPECT_EQ(fx.scene().name(), "Startup");
    EXPECT_EQ(fx.scene().RoutineCount(), 0u) << "the routine ends when the load reports done";
}

}  // namespace
}  // namespace bd
