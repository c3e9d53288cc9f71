#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/AdaptiveQuality.h"
#include "platform/render/RenderSettings.h"

namespace bd {
namespace {

constexpr unsigned kAll = 127u;             // anti-aliasing, shadows, glow, the scene's size
constexpr unsigned kNewPlayer = 118u;       // no anti-aliasing or glow to drop
constexpr unsigned kNoAntiAliasing = 126u;  // shadows, glow, the scene's size
constexpr unsigned kScaleOnly = 112u;       // nothing to drop but the scene's size
constexpr double kSlow = 0.030, kFast = 0.010, kAtBudget = 0.0165;

// Feeds `seconds` of frames of `frame` seconds each; returns the cuts seen after each period.
std::vector<int> Feed(AdaptiveQuality& a, double frame, double seconds, unsigned applies = kAll) {
    std::vector<int> cuts;
    for (double t = 0.0; t < seconds - 1e-9; t += frame)
        if (a.Frame(frame, applies)) cuts.push_back(a.Cut());
    return cuts;
}

TEST(AdaptiveQuality, StepsDownAStepAPeriodWhileFramesRunOverTheBudget) {
    const struct {
        const char* name;
        unsigned applies;
        std::vector<int> cuts;
    } cases[] = {
        {"anti-aliasing, half shadows, none, glow, scene at 3/4, 1/2, 2/5", kAll,
         {1, 2, 3, 4, 5, 6, 7}},
        {"without anti-aliasing that step is skipped", kNoAntiAliasing, {2, 3, 4, 5, 6, 7}},
        {"a new player's settings: shadows, then the scene's size", kNewPlayer, {2, 3, 5, 6, 7}},
        {"quality Low: only the scene's size", kScaleOnly, {5, 6, 7}},
        {"with nothing to drop nothing changes", 0u, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdaptiveQuality a;
        EXPECT_EQ(Feed(a, kSlow, 16.0, c.applies), c.cuts);
    }
}

TEST(AdaptiveQuality, ASlowMomentInsideAPeriodChangesNothing) {
    AdaptiveQuality a;
    // A scene load's long frame and a dozen slow ones among fast frames: the median is fast.
    EXPECT_FALSE(a.Frame(0.5, kAll));
    for (int i = 0; i < 12; ++i) a.Frame(kSlow, kAll);
    EXPECT_TRUE(Feed(a, kFast, 10.0).empty());
    EXPECT_EQ(a.Cut(), 0);
    // Frames at the budget are not over it.
    EXPECT_TRUE(Feed(a, kAtBudget, 10.0).empty());
}

TEST(AdaptiveQuality, FramesJustOverTheBudgetStepDownUnlessTheyWaitForTheScreen) {
    constexpr double kJustOver = 0.0175;
    AdaptiveQuality free;
    EXPECT_EQ(Feed(free, kJustOver, 2.1), std::vector<int>{1});
    // With vertical sync a frame that misses a refresh by a little is no reason: only a tenth
    // over the budget is.
    AdaptiveQuality synced;
    synced.SetSynced(true);
    EXPECT_TRUE(Feed(synced, kJustOver, 10.0).empty());
    EXPECT_EQ(Feed(synced, 0.0185, 2.1), std::vector<int>{1});
}

TEST(AdaptiveQuality, StepsBackUpWhenThereIsRoomAndWaitsLongerAfterAFailedTry) {
    AdaptiveQuality a;
    Feed(a, kSlow, 2.0);
    ASSERT_EQ(a.Cut(), 1);
    // Room, but no try before the first wait (8 s) is over.
    EXPECT_TRUE(Feed(a, kFast, 7.9).empty());
    EXPECT_EQ(Feed(a, kFast, 2.1), std::vector<int>{0});
    // The try fails: back down at once, and the next try waits twice as long.
    EXPECT_EQ(Feed(a, kSlow, 2.0), std::vector<int>{1});
    EXPECT_TRUE(Feed(a, kFast, 15.9).empty());
    EXPECT_EQ(Feed(a, kFast, 2.1), std::vector<int>{0});
    // This try holds, so the wait is the first one again.
    EXPECT_TRUE(Feed(a, kFast, 4.0).empty());
    Feed(a, kSlow, 2.0);
    EXPECT_EQ(a.Cut(), 1);
    EXPECT_EQ(Feed(a, kFast, 10.1), std::vector<int>{0});
}

TEST(AdaptiveQuality, FramesThatAreNoTimesAreIgnoredAndResetLiftsTheCut) {
    AdaptiveQuality a;
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -1.0})
        for (int i = 0; i < 500; ++i) EXPECT_FALSE(a.Frame(bad, kAll));
    Feed(a, kSlow, 4.0);
    EXPECT_EQ(a.Cut(), 2);
    a.Reset();
    EXPECT_EQ(a.Cut(), 0);
    EXPECT_EQ(Feed(a, kSlow, 2.0), std::vector<int>{1});
}

TEST(AdaptiveQuality, StepsBackUpPastTheStepsThatApplyNothing) {
    AdaptiveQuality a;
    Feed(a, kSlow, 10.1, kNewPlayer);
    ASSERT_EQ(a.Cut(), 7);
    // Up from the smallest scene: 1/2, 3/4, then the shadows back (the glow step is skipped),
    // each after its wait.
    EXPECT_EQ(Feed(a, kFast, 10.0, kNewPlayer), std::vector<int>{6});
    EXPECT_EQ(Feed(a, kFast, 10.0, kNewPlayer), std::vector<int>{5});
    EXPECT_EQ(Feed(a, kFast, 10.0, kNewPlayer), std::vector<int>{3});
    EXPECT_EQ(Feed(a, kFast, 10.0, kNewPlayer), std::vector<int>{2});
    EXPECT_EQ(Feed(a, kFast, 10.0, kNewPlayer), std::vector<int>{0});
}

TEST(AdaptiveQuality, EachCutDrawsWhatItsStepsLeave) {
    const struct {
        int cut;
        AdaptiveCutLook look;
    } cases[] = {
        {0, {true, 0, true, 1.0f}},   {1, {false, 0, true, 1.0f}},  {2, {false, 1, true, 1.0f}},
        {3, {false, 2, true, 1.0f}},  {4, {false, 2, false, 1.0f}}, {5, {false, 2, false, 0.75f}},
        {6, {false, 2, false, 0.5f}}, {7, {false, 2, false, 0.4f}}, {-3, {true, 0, true, 1.0f}},
        {99, {false, 2, false, 0.4f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        const AdaptiveCutLook look = AdaptiveCutLookAt(c.cut);
        EXPECT_EQ(look.antiAliasing, c.look.antiAliasing);
        EXPECT_EQ(look.shadowCut, c.look.shadowCut);
        EXPECT_EQ(look.glowAndRays, c.look.glowAndRays);
        EXPECT_EQ(look.sceneScale, c.look.sceneScale);
    }
}

TEST(AdaptiveQuality, TheStepsThatApplyFollowTheSettings) {
    const auto applies = [](int quality, int samples, bool smoothing, bool bloom, bool shafts) {
        RenderSettings r;
        r.qualityLevel = quality;
        r.antiAliasing = samples;
        r.edgeSmoothing = smoothing;
        r.bloom = bloom;
        r.lightShafts = shafts;
        return AdaptiveStepsThatApply(r);
    };
    EXPECT_EQ(applies(0, 0, false, false, false), kNewPlayer);
    EXPECT_EQ(applies(0, 4, false, true, false), kAll);
    EXPECT_EQ(applies(1, 0, true, false, true), kAll);
    EXPECT_EQ(applies(2, 0, false, false, false), kScaleOnly);  // Low has no shadows
    EXPECT_EQ(applies(2, 2, false, true, false), kScaleOnly | 1u | 8u);
}

TEST(AdaptiveQuality, TheNoteSaysWhatWasDropped) {
    const struct {
        int cut;
        unsigned applies;
        const char* note;
    } cases[] = {
        {0, kAll, ""},
        {1, kAll, "lowered: no anti-aliasing"},
        {2, kNoAntiAliasing, "lowered: smaller shadows"},
        {3, kAll, "lowered: no anti-aliasing, no shadows"},
        {4, kAll, "lowered: no anti-aliasing, no shadows, no glow or rays"},
        {5, kNewPlayer, "lowered: no shadows, scene at 75 %"},
        {6, kNewPlayer, "lowered: no shadows, scene at 50 %"},
        {7, kNewPlayer, "lowered: no shadows, scene at 40 %"},
        {6, kScaleOnly, "lowered: scene at 50 %"},
        {1, kNewPlayer, ""},  // a step that dropped nothing says nothing
        {9, kScaleOnly, "lowered: scene at 40 %"},
        {-1, kAll, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        EXPECT_EQ(AdaptiveCutNote(c.cut, c.applies), c.note);
    }
}

}  // namespace
}  // namespace bd
