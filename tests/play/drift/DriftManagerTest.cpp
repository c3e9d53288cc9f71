#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/drift/DriftCollision.h"
#include "play/drift/DriftFixture.h"
#include "play/drift/DriftText.h"

namespace bd {
namespace {

using test::DriftFixture;

TEST(DriftText, TotalIsGroupedAndEmptyForZero) {
    struct Case {
        double total;
        std::int32_t stored;
        const char* text;
    };
    for (Case c : {Case{0, 0, ""}, Case{0.99, 0, ""}, Case{1234567, 1234567, "1,234,567"},
                   Case{999.5, 999, "999"}, Case{1e30, 2147483647, "2,147,483,647"},
                   Case{-1e30, -2147483647 - 1, "-2,147,483,648"}, Case{NAN, 0, ""}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(StoredDriftTotal(c.total), c.stored);
        EXPECT_EQ(DriftTotalText(StoredDriftTotal(c.total)), c.text);
    }
    EXPECT_EQ(DriftFactorText(1.f), "1x");
    EXPECT_EQ(DriftFactorText(12.f), "12x");
}

TEST(DriftManager, FirstFrameShowsTheStoredTotal) {
    DriftFixture zero;
    EXPECT_EQ(zero.m.totalDriftScoreText->text, "");
    DriftFixture stored(DriftMode::Normal, 1234567);
    EXPECT_EQ(stored.m.totalDriftScoreText->text, "1,234,567");
    EXPECT_TRUE(stored.m.saved);
    EXPECT_FALSE(stored.PanelShown());
}

TEST(DriftManager, OnePointPerFrameAtOneHundred) {
    DriftFixture f;
    f.Slide(30);
    EXPECT_FLOAT_EQ(f.m.driftScore, 30.f);
    EXPECT_TRUE(f.PanelShown());
    EXPECT_EQ(f.m.driftScoreText->text, "30");
    EXPECT_EQ(f.m.driftFactorText->text, "1x");
    f.Slide(10, 50.f);
    EXPECT_FLOAT_EQ(f.m.driftScore, 35.f);
}

// After the last slide the drift lasts driftTime: the panel stays and the multiplier grows,
// but no point comes in a frame whose wheel did not slide; then points times multiplier bank.
TEST(DriftManager, DriftGoesOnForDriftTimeAfterTheLastSlide) {
    DriftFixture f;
    f.Slide(50);  // 50 points, 0.83 s
    f.Grip(50);   // 0.83 s more: the multiplier stepped once, at 1 s
    EXPECT_TRUE(f.m.isDrifting);
    EXPECT_TRUE(f.PanelShown());
    EXPECT_FLOAT_EQ(f.m.driftScore, 50.f);
    EXPECT_FLOAT_EQ(f.m.driftFactor, 2.f);
    EXPECT_EQ(f.m.driftFactorText->text, "2x");
    f.Grip(12);  // past 1 s after the last slide
    EXPECT_FALSE(f.m.isDrifting);
    EXPECT_FALSE(f.PanelShown());
    EXPECT_FLOAT_EQ(f.m.totalDriftScore, 100.f);
    EXPECT_FLOAT_EQ(f.m.driftFactor, 1.f);
    EXPECT_FLOAT_EQ(f.m.driftScore, 0.f);
    EXPECT_EQ(f.m.totalDriftScoreText->text, "100");
}

// A slide in the tail picks the drift up again: it ends 1 s after the latest slide.
TEST(DriftManager, ASlideDropsThePendingStops) {
    DriftFixture f;
    f.Slide(1);
    f.Grip(50);
    f.Slide(1);
    f.Grip(55);
    EXPECT_TRUE(f.m.isDrifting);
    f.Grip(8);
    EXPECT_FALSE(f.m.isDrifting);
}

TEST(DriftManager, WallHitZeroesThePointsAndKeepsTheMultiplier) {
    DriftFixture f;
    GameObject* car = f.scene().CreateObject("Car");
    car->tag = "Player";
    auto* hits = car->AddComponent<DriftCollision>();
    GameObject* wall = f.scene().CreateObject("Wall");
    wall->tag = "Wall";
    GameObject* cone = f.scene().CreateObject("Cone");
    f.Frames(1);
    ASSERT_EQ(hits->manager, &f.m);

    f.Slide(70);  // multiplier 2 after 1 s
    hits->OnCollisionEnter(*cone);
    EXPECT_FLOAT_EQ(f.m.driftScore, 70.f);
    hits->OnCollisionEnter(*wall);
    EXPECT_FLOAT_EQ(f.m.driftScore, 0.f);
    EXPECT_FLOAT_EQ(f.m.driftFactor, 2.f);
    EXPECT_TRUE(f.PanelShown());
    f.Slide(10);
    f.Grip(70);
    EXPECT_FLOAT_EQ(f.m.totalDriftScore, 10.f * 3.f);  // the multiplier grew once more meanwhile
}

TEST(DriftManager, OtherCarsHittingWallsCostNothing) {
    DriftFixture f;
    GameObject* traffic = f.scene().CreateObject("Traffic");
    auto* hits = traffic->AddComponent<DriftCollision>();
    GameObject* wall = f.scene().CreateObject("Wall");
    wall->tag = "Wall";
    f.Slide(20);
    hits->OnCollisionEnter(*wall);
    EXPECT_FLOAT_EQ(f.m.driftScore, 20.f);
}

TEST(DriftManager, StandingCarNeverDrainsTheGaugeInTheDelayModes) {
    for (DriftMode mode : {DriftMode::Delay, DriftMode::DelayPower}) {
        SCOPED_TRACE(static_cast<int>(mode));
        DriftFixture f(mode);
        EXPECT_FALSE(f.m.delaySliderImage->gameObject().activeSelf());
        f.Slide(600, 0.f);
        EXPECT_TRUE(f.m.delaySliderImage->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(f.m.delaySliderImage->fillAmount, 1.f);
        EXPECT_FALSE(f.m.canDrift);
        EXPECT_FLOAT_EQ(f.m.driftScore, 0.f);
        EXPECT_FALSE(f.PanelShown());
    }
}

// At 100 on the speed scale the gauge drains by 0.2 x 10 a second: empty in half a second,
// and scoring starts the frame after.
TEST(DriftManager, MovingCarDrainsTheGaugeThenScores) {
    DriftFixture f(DriftMode::Delay);
    int frames = 0;
    for (; !f.m.canDrift && frames < 100; ++frames) {
        EXPECT_FLOAT_EQ(f.m.driftScore, 0.f);
        f.Slide(1);
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_FLOAT_EQ(f.m.delaySliderImage->fillAmount, 0.f);
    EXPECT_FLOAT_EQ(f.m.driftScore, 0.f);
    EXPECT_FALSE(f.PanelShown());
    f.Slide(5);
    EXPECT_FLOAT_EQ(f.m.driftScore, 5.f);
    EXPECT_TRUE(f.PanelShown());
    f.Grip(62);  // the drift ends: the gauge refills and hides
    EXPECT_FALSE(f.m.canDrift);
    EXPECT_FLOAT_EQ(f.m.delaySliderImage->fillAmount, 1.f);
    EXPECT_FALSE(f.m.delaySliderImage->gameObject().activeSelf());
}

// The meter rises a unit a frame of sliding; its fill turns yellow above 70 % (210 of 300)
// and red with the damage icon above 90 % (270).
TEST(DriftManager, HealthMeterColours) {
    const glm::vec4 green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
    DriftFixture f(DriftMode::Power);
    Slider& meter = *f.m.healthSlider;
    EXPECT_TRUE(meter.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(meter.maxValue, 300.f);
    struct Step {
        int frames;
        float value;
        glm::vec4 colour;
        bool icon;
    };
    for (Step s :
         {Step{210, 210, green, false}, Step{1, 211, yellow, false}, Step{59, 270, yellow, false},
          Step{1, 271, red, true}, Step{40, 300, red, true}}) {
        f.Slide(s.frames);
        // The colour step comes first in a frame, so it shows the value of the frame before.
        f.Grip(1);
        SCOPED_TRACE(s.value);
        EXPECT_FLOAT_EQ(meter.value(), s.value - 1);
        EXPECT_EQ(f.m.healthSliderImage->color, s.colour);
        EXPECT_EQ(f.m.damageIcon->activeSelf(), s.icon);
        f.Slide(1);
    }
    // Gripping cools it a unit a frame; the icon stays on in the yellow band.
    f.Grip(40);
    EXPECT_EQ(f.m.healthSliderImage->color, yellow);
    EXPECT_TRUE(f.m.damageIcon->activeSelf());
    EXPECT_NEAR(f.m.healthSliderImage->fillAmount, meter.value() / 300.f, 1e-6);
}

TEST(DriftManager, ModesShowTheirMeterAndGauge) {
    struct Case {
        DriftMode mode;
        bool meter;
    };
    for (Case c : {Case{DriftMode::Normal, false}, Case{DriftMode::Power, true},
                   Case{DriftMode::Delay, false}, Case{DriftMode::DelayPower, true},
                   Case{static_cast<DriftMode>(25), false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        DriftFixture f(c.mode);
        EXPECT_EQ(f.m.healthSlider->gameObject().activeSelf(), c.meter);
        EXPECT_FALSE(f.m.damageIcon->activeSelf());
        EXPECT_FALSE(f.m.delaySliderImage->gameObject().activeSelf());  // until a drift
        f.Slide(40);
        EXPECT_GT(f.m.driftScore, 0.f);  // every mode scores a moving slide in the end
    }
    // A mode chosen while the scene runs takes effect on the next frame.
    DriftFixture f;
    f.m.driftMode = DriftMode::Power;
    f.Frames(1);
    EXPECT_TRUE(f.m.healthSlider->gameObject().activeSelf());
}

// The store holds the floor of the total: at once when a drift banks, every 3 s, and when the
// scene ends, so a drift banked just before leaving is kept.
TEST(DriftManager, StoresTheFloorOfTheTotal) {
    DriftFixture f(DriftMode::Normal, 7);
    f.m.driftFactorDelay = 100.f;  // the multiplier stays 1
    f.Slide(1, 1075.f);            // 10.75 points
    f.Grip(62);
    EXPECT_FLOAT_EQ(f.m.totalDriftScore, 17.75f);
    EXPECT_EQ(f.engine.store.ReadInt("TotalScores"), 17);
    EXPECT_EQ(f.m.totalDriftScoreText->text, "17");

    f.engine.store.WriteInt("TotalScores", 0);  // the periodic save writes it back
    f.Frames(200);
    EXPECT_EQ(f.engine.store.ReadInt("TotalScores"), 17);

    f.engine.store.WriteInt("TotalScores", 0);
    f.m.totalDriftScore = 40.5f;
    f.Load([](Scene& s) { s.CreateObject("Empty"); }, "Next");
    EXPECT_EQ(f.engine.store.ReadInt("TotalScores"), 40);
}

}  // namespace
}  // namespace bd
