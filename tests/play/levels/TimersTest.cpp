/*
 * Steps small scenes at 60 frames a second to check components that show or hide things over time,
 * and calls a panel controller's button handlers directly. Each test builds its objects inside the
 * load callback, so the references are set before the components start, then runs a known number
 * of frames and compares labels, counters and active flags. Some tests go on to stop game time or
 * show an object again, to see whether the count holds, stays finished or restarts.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "play/levels/HideAfterSeconds.h"
#include "play/levels/ParkingController.h"
#include "play/levels/Timer.h"
#include "play/levels/TimerNextTry.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

TEST(TimerTest, LabelShowsMinutesSecondsAndHundredths) {
    struct Case {
        double seconds;
        const char* label;
    };
    // 65.37 s splits into 1 min, 5 s and 37 hundredths. Minutes do not roll over into hours,
    // negative time shows as zero, and 1e12 s caps the minutes at the largest 32-bit int while the
    // seconds still show the true remainder, 40.
    for (Case tc : {Case{0, "00 : 00 : 00"}, Case{65.37f, "01 : 05 : 37"},
                    Case{62 * 60 + 5.5, "62 : 05 : 50"}, Case{100 * 60 + 1, "100 : 01 : 00"},
                    Case{-3, "00 : 00 : 00"}, Case{1e12, "2147483647 : 40 : 00"}}) {
        SCOPED_TRACE(tc.label);
        EXPECT_EQ(Timer::Label(tc.seconds), tc.label);
    }
}

TEST(TimerTest, CountsGameTimeFromItsStartAndStandsStillWithIt) {
    test::SceneFixture fx;
    // Lets engine time move on before the clock exists, so a timer that read engine time instead
    // of counting from its own start would be half a second off.
    fx.Frames(30);
    Timer* timer = nullptr;
    fx.Load([&](Scene& s) {
        GameObject* o = s.CreateObject("Clock");
        timer = o->AddComponent<Timer>();
        timer->timerLabel = o->AddComponent<Text>();
    });
    // 3920 frames are 65.33 s; the tolerance below allows for about a frame more.
    fx.Frames(60 * 65 + 20);
    EXPECT_NEAR(timer->timecount, 65.35, 0.02);
    EXPECT_EQ(timer->minutes, 1);
    EXPECT_EQ(timer->seconds, 5);
    // Leaves out the hundredths, which depend on the exact frame count.
    EXPECT_EQ(timer->timerLabel->text.substr(0, 9), "01 : 05 :");
    const float at = timer->timecount;
    // With the time scale at 0 frames still run, but game time does not advance.
    fx.engine.time.timeScale = 0;
    fx.Frames(120);
    EXPECT_EQ(timer->timecount, at);
}

TEST(TimerNextTryTest, CountsFiveSecondsDownOnceThenShowsTheNextElement) {
    test::SceneFixture fx;
    TimerNextTry* t = nullptr;
    GameObject *counting = nullptr, *next = nullptr;
    fx.Load([&](Scene& s) {
        counting = s.CreateObject("Countdown");
        next = s.CreateObject("Next");
        next->SetActive(false);
        t = s.CreateObject("Timer")->AddComponent<TimerNextTry>();
        t->Timer5secObj = counting;
        t->Timer5sec = counting->AddComponent<Text>();
        t->TimerText = next;
    });
    EXPECT_EQ(t->Timer5sec->text, "5");
    EXPECT_TRUE(t->timerIsRunning);
    std::vector<std::string> shown;
    // The limit of 305 frames makes a countdown that does not end fail the test instead of hanging
    // it. Texts are noted only while the timer runs, so "0" has to be on show before it stops.
    for (int i = 0; i < 60 * 5 + 5 && t->timerIsRunning; ++i) {
        if (shown.empty() || shown.back() != t->Timer5sec->text)
            shown.push_back(t->Timer5sec->text);
        fx.Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_NEAR(fx.engine.time.time, 5.0 + 2 * test::SceneFixture::kDt, 0.05);
    EXPECT_FALSE(counting->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(t->timeRemaining, 0.f);
    // It never starts again in the scene.
    t->timeRemaining = 3;
    // Time is put back and the element shown again, yet the count must stay at 3 because the timer
    // has already finished.
    counting->SetActive(true);
    fx.Frames(60);
    EXPECT_TRUE(counting->activeSelf());
    EXPECT_EQ(t->timeRemaining, 3.f);
}

TEST(ParkingControllerTest, SwitchesItsPanels) {
    test::SceneFixture fx;
    ParkingController* c = nullptr;
    fx.Load([&](Scene& s) {
        c = s.CreateObject("Controller")->AddComponent<ParkingController>();
        // Goes through the addresses of the four fields, so each gets its own hidden object. The
        // two skip buttons below stay active because the skip calls are expected to hide them.
        for (GameObject** o : {&c->SuccessNext, &c->FailedRetry, &c->PauseMenu, &c->LoadingPanel}) {
            *o = s.CreateObject("Hidden");
            (*o)->SetActive(false);
        }
        c->SkipSuccessBtn = s.CreateObject("SkipSuccess");
        c->SkipFailedBtn = s.CreateObject("SkipFailed");
    });
    c->SkipSuccess();
    EXPECT_FALSE(c->SkipSuccessBtn->activeSelf());
    EXPECT_TRUE(c->SuccessNext->activeSelf());
    c->SkipFailed();
    EXPECT_FALSE(c->SkipFailedBtn->activeSelf());
    EXPECT_TRUE(c->FailedRetry->activeSelf());
    c->OpenPauseMenu();
    EXPECT_TRUE(c->PauseMenu->activeSelf());
    c->ClosePauseMenu();
    EXPECT_FALSE(c->PauseMenu->activeSelf());
    c->LoadingPalentoGarage();
    EXPECT_TRUE(c->LoadingPanel->activeSelf());
    // Missing references are skipped.
    c->SuccessNext = c->SkipSuccessBtn = nullptr;
    // Nothing to compare here: the call passes by returning with both references null.
    c->SkipSuccess();
}

TEST(HideAfterSecondsTest, EachShowingHidesAgainAfterItsTime) {
    test::SceneFixture fx;
    GameObject* message = nullptr;
    fx.Load([&](Scene& s) {
        message = s.CreateObject("Message");
        message->AddComponent<HideAfterSeconds>()->seconds = 2.f;
        // Hidden after the component is added, so the time under test starts with the activation
        // in the loop.
        message->SetActive(false);
    });
    // 110 frames are 1.83 s, still inside the 2 s, and 125 are 2.08 s, past it. The second round
    // fails if the count is not started afresh by each showing.
    for (int round = 0; round < 2; ++round) {
        message->SetActive(true);
        fx.Frames(110);
        EXPECT_TRUE(message->activeSelf());
        fx.Frames(15);
        EXPECT_FALSE(message->activeSelf());
    }
}

}  // namespace
}  // namespace bd
