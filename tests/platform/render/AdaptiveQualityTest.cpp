#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/AdaptiveQuality.h"

namespace bd {
namespace {

constexpr unsigned kAll = 7u;             // anti-aliasing to drop, and shadows
constexpr unsigned kNoAntiAliasing = 6u;  // shadows only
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
        {"anti-aliasing, then half shadows, then none", kAll, {1, 2, 3}},
        {"without anti-aliasing that step is skipped", kNoAntiAliasing, {2, 3}},
        {"without shadows only anti-aliasing goes", 1u, {1}},
        {"with nothing to drop nothing changes", 0u, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdaptiveQuality a;
        EXPECT_EQ(Feed(a, kSlow, 10.0, c.applies), c.cuts);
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

TEST(AdaptiveQuality, TheNoteSaysWhatWasDropped) {
    EXPECT_STREQ(AdaptiveCutNote(0, true), "");
    EXPECT_STREQ(AdaptiveCutNote(1, true), "lowered: no anti-aliasing");
    EXPECT_STREQ(AdaptiveCutNote(2, false), "lowered: smaller shadows");
    EXPECT_STREQ(AdaptiveCutNote(3, true), "lowered: no anti-aliasing, no shadows");
    EXPECT_STREQ(AdaptiveCutNote(9, true), "");
}

}  // namespace
}  // namespace bd
