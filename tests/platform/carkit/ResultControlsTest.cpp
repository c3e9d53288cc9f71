/*
 * Runs ResultControls in a small scene and checks when the next level is offered, what each press
 * writes to the store and which scene follows. Load fills the store and builds a hidden panel,
 * Show reveals it, and the frame run after a press carries out the requested scene change. Both
 * tests loop over cases in one fixture, so c and next must be taken from the scene built last.
 */
#include <gtest/gtest.h>

#include "platform/carkit/ResultControls.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Result controls in a level scene "Level" of four levels, the garage beside it.
struct Results : ::testing::Test {
    test::SceneFixture fx;
    ResultControls* c = nullptr;
    GameObject* next = nullptr;

    void Load(int level, int progress) {
        fx.engine.store.WriteInt("Level", level);
        fx.engine.store.WriteInt("Progress", progress);
        fx.engine.RegisterScene("Garage", [](Scene&) {});
        fx.Load(
            [this](Scene& s) {
                GameObject* panel = s.CreateObject("Panel");
                panel->SetActive(false);
                c = panel->AddComponent<ResultControls>();
                c->levelKey = "Level";
                c->progressKey = "Progress";
                c->levelCount = 4;
                c->exitScene = "Garage";
                c->loadingText = s.CreateObject("Loading")->AddComponent<Text>();
                next = s.CreateObject("Next", panel);
                c->continueButton = next;
            },
            "Level");
    }
    void Show() { c->gameObject().SetActive(true); }
};

TEST_F(Results, ContinueIsOfferedOnlyForAnOpenNextLevel) {
    struct Case {
        int level, progress;
        bool offered;
    };
    // Level 0 with progress 1 opens level 1, but level 1 with progress 1 opens nothing. Level 3 is
    // the last of four, whatever the progress.
    for (Case tc : {Case{0, 1, true}, Case{1, 1, false}, Case{2, 3, true}, Case{3, 9, false},
                    Case{-5, 9, false}, Case{2147483647, 2147483647, false}}) {
        SCOPED_TRACE(tc.level);
        Load(tc.level, tc.progress);
        Show();
        EXPECT_EQ(next->activeSelf(), tc.offered);
        c->Continue();
        fx.Frames(1);
        // The sum is evaluated only when a next level is offered, so the 2147483647 case never
        // overflows int.
        EXPECT_EQ(fx.engine.store.ReadInt("Level"), tc.offered ? tc.level + 1 : tc.level);
        EXPECT_EQ(fx.engine.SwitchPending(), false);
    }
}

TEST_F(Results, EachControlShowsLoadingThenLoads) {
    struct Case {
        void (ResultControls::*press)();
        int levelAfter;
        const char* scene;
    };
    for (Case tc :
         {Case{&ResultControls::Continue, 1, "Level"}, Case{&ResultControls::Retry, 0, "Level"},
          Case{&ResultControls::Exit, 0, "Garage"}}) {
        Load(0, 2);
        Show();
        // Continue and Retry land in a scene of the same name, so only a changed address shows a
        // reload.
        Scene* before = &fx.scene();
        // Through a local: GCC 12's alignment check misreads `this` in a member-pointer call
        // on a member (`(c->*tc.press)()`) and reports a misaligned fixture under UBSan.
        ResultControls* controls = c;
        (controls->*tc.press)();
        EXPECT_EQ(c->loadingText->text, "Loading...");
        fx.Frames(1);
        EXPECT_NE(&fx.scene(), before);
        EXPECT_EQ(fx.scene().name(), tc.scene);
        EXPECT_EQ(fx.engine.store.ReadInt("Level"), tc.levelAfter);
    }
}

}  // namespace
}  // namespace bd
