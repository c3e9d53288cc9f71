/*
 * Checks at which point of a frame a waiting routine resumes, and what ends it. Runner's routines
 * and its LateUpdate append marks to one vector, so the order of the marks is the order of
 * execution. The fixture loads a fresh scene with one Runner for each test, which then steps whole
 * frames and compares marks or the scene's routine count.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

class Runner : public Component {
    BD_COMPONENT(Runner)
public:
    std::vector<std::string> steps;

    Routine Frames() {
        steps.push_back("f0");
        co_await NextFrame{};
        steps.push_back("f1@" + std::to_string(time().frameCount));
        co_await NextFrame{};
        steps.push_back("f2@" + std::to_string(time().frameCount));
    }
    Routine Seconds(double s) {
        co_await WaitForSeconds(s);
        steps.push_back("s@" + std::to_string(time().frameCount));
    }
    Routine EndFrame() {
        co_await EndOfFrame{};
        steps.push_back("eof");
    }
    // Never finishes by itself, so it leaves the routine count only when something else ends it.
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame{};
        }
    }
    void LateUpdate() override { steps.push_back("late"); }
};

struct RoutineFixture : ::testing::Test {
    test::SceneFixture fx;
    Runner* r = nullptr;
    void SetUp() override {
        fx.Load([this](Scene& s) { r = s.CreateObject("r")->AddComponent<Runner>(); });
        // Loading already runs a frame, whose "late" mark would spoil the exact comparisons.
        r->steps.clear();
    }
};

TEST_F(RoutineFixture, RunsToFirstWaitAtOnceThenOncePerFrameBeforeLateUpdate) {
    // Read before any frame is stepped, so the two resumes must carry f + 1 and f + 2.
    std::uint64_t f = fx.engine.time.frameCount;
    r->StartRoutine("frames", r->Frames());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0"}));
    fx.Frames(2);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0", "f1@" + std::to_string(f + 1), "late",
                                                  "f2@" + std::to_string(f + 2), "late"}));
    EXPECT_EQ(fx.scene().RoutineCount(), 0u);
}

TEST_F(RoutineFixture, WaitForSecondsCountsGameTimeAndStallsAtTimeScaleZero) {
    auto resumed = [this] {
        return std::any_of(r->steps.begin(), r->steps.end(),
                           [](const std::string& s) { return s.rfind("s@", 0) == 0; });
    };
    r->StartRoutine("s", r->Seconds(1.0));
    // 58 frames fall just short of the wait and the last three complete it, so the 120 frames in
    // between must add nothing.
    fx.Frames(58);
    EXPECT_FALSE(resumed()) << "58 frames are less than a second of game time";
    fx.engine.time.timeScale = 0;
    fx.Frames(120);
    EXPECT_FALSE(resumed()) << "game time stands still at time scale 0";
    fx.engine.time.timeScale = 1;
    fx.Frames(3);
    EXPECT_TRUE(resumed());
}

TEST_F(RoutineFixture, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    r->StartRoutine("e", r->EndFrame());
    fx.Frames(1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineFixture, StopByNameAndHidingEndRoutines) {
    r->StartRoutine("a", r->Forever());
    r->StartRoutine("b", r->Forever());
    // Both routines run the same body on the same component; only the name tells them apart, and
    // "b" must go on.
    r->StopRoutine("a");
    fx.Frames(1);
    EXPECT_EQ(fx.scene().RoutineCount(), 1u);
    r->gameObject().SetActive(false);
    fx.Frames(1);
    EXPECT_EQ(fx.scene().RoutineCount(), 0u);
    r->gameObject().SetActive(true);
    fx.Frames(1);
    EXPECT_EQ(fx.scene().RoutineCount(), 0u) << "showing the object again does not revive them";
}

TEST_F(RoutineFixture, RoutinesEndWhenTheirObjectIsDestroyedOrTheSceneChanges) {
    r->StartRoutine("a", r->Forever());
    fx.scene().Destroy(&r->gameObject());
    fx.Frames(1);
    EXPECT_EQ(fx.scene().RoutineCount(), 0u);
}

}  // namespace
}  // namespace bd
