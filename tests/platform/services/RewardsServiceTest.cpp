/*
 * Checks two kinds of reward, both of which keep their state in a ProgressStore and take the
 * present time as an argument. DailyRewards allows one claim per local calendar day and walks
 * through seven prizes, starting over after a missed day. TimedRewards gives each prize its own
 * waiting time, counted from its last claim. A successful Claim calls onClaimPrize, which the
 * fixtures use to log what was paid.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/RewardsService.h"
#include "platform/store/ProgressStore.h"

namespace bd {
namespace {

// Noon of a day in January 2024 (no summer-time change near it in any zone).
EpochSeconds Noon(int day) { return *FromLocal({2024, 1, day, 12, 0, 0}); }

// A week of prizes worth 100 to 700 coins. The logged days count from 1, and the store starts out
// fresh for each test.
class Daily : public ::testing::Test {
  protected:
    ProgressStore store;
    DailyRewards daily;
    std::vector<int> claimed;
    Daily() {
        for (int d = 1; d <= 7; ++d) daily.prizes.push_back({"COINS", d * 100, "coin"});
        daily.onClaimPrize.AddListener([this](int day) { claimed.push_back(day); });
    }
};

TEST_F(Daily, OneClaimADayWalksTheSevenDaysAndStartsOver) {
    for (int d = 0; d < 8; ++d) {
        ASSERT_TRUE(daily.Claim(store, Noon(1 + d))) << d;
        // 13:00 on the same day; the refused claim must not disturb the run, as the list below
        // shows.
        EXPECT_FALSE(daily.Claim(store, Noon(1 + d) + 3600)) << "twice on one day";
    }
    // The eighth claim in a row is paid as day 1 again.
    EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
}

TEST_F(Daily, DayTwoIsRefusedUntilTheNextDayBegins) {
    ASSERT_TRUE(daily.Claim(store, Noon(10)));
    const EpochSeconds lastSecond = *FromLocal({2024, 1, 10, 23, 59, 59});
    DailyRewards::Status s = daily.Check(store, lastSecond);
    EXPECT_FALSE(s.claimable);
    EXPECT_EQ(s.day, 2);
    EXPECT_EQ(s.claimedInRow, 1);
    // The wait ends at local midnight, not 24 hours after the claim at noon.
    EXPECT_EQ(s.secondsLeft, 1);
    EXPECT_FALSE(daily.Claim(store, lastSecond));
    s = daily.Check(store, lastSecond + 1);
    EXPECT_TRUE(s.claimable);
    EXPECT_EQ(s.day, 2);
    EXPECT_TRUE(daily.Claim(store, lastSecond + 1));
    EXPECT_EQ(claimed, (std::vector<int>{1, 2}));
}

TEST_F(Daily, AMissedDayStartsTheRunAgain) {
    daily.Claim(store, Noon(1));
    daily.Claim(store, Noon(2));
    daily.Claim(store, Noon(3));
    // Day 4 was skipped, so the run is reported as broken before anything is claimed.
    EXPECT_EQ(daily.Check(store, Noon(5)).day, 1);
    EXPECT_EQ(daily.Check(store, Noon(5)).claimedInRow, 0);
    daily.Claim(store, Noon(5));
    EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(Daily, AClockSetBackNeverGivesAnExtraClaim) {
    ASSERT_TRUE(daily.Claim(store, Noon(20)));
    for (int back : {19, 15, 1}) {
        EXPECT_FALSE(daily.Claim(store, Noon(back))) << back;
        // Noon(21) less 12 hours is the midnight that ends the day of the claim. Set back to the
        // 19th, the wait is 36 hours.
        EXPECT_EQ(daily.Check(store, Noon(back)).secondsLeft, Noon(21) - 12 * 3600 - Noon(back));
    }
    EXPECT_FALSE(daily.Claim(store, Noon(20) + 3600)) << "back on the day of the claim";
    // Going back did not break the run: the 21st still follows the 20th and pays day 2.
    EXPECT_TRUE(daily.Claim(store, Noon(21)));
    EXPECT_EQ(claimed, (std::vector<int>{1, 2}));
}

TEST_F(Daily, StoredDataFromElsewhereNeitherCrashesNorOverpays) {
    for (std::int32_t day : {0, -1, 8, INT32_MIN, INT32_MAX}) {
        store.WriteInt("DailyRewardsDay", day);
        // The last claim is put on the day before the check, so the run would continue if the
        // stored day were usable. Each bad day has to fall back to prize 1.
        store.WriteInt("DailyRewardsLastDay", static_cast<std::int32_t>(LocalDay(Noon(3))));
        const DailyRewards::Status s = daily.Check(store, Noon(4));
        EXPECT_TRUE(s.claimable);
        EXPECT_EQ(s.day, 1) << day;
    }
    store.WriteInt("DailyRewardsLastDay", INT32_MAX);
    EXPECT_FALSE(daily.Check(store, Noon(4)).claimable);
    // Prizes run from 1 to 7; outside that range an empty prize comes back.
    EXPECT_EQ(daily.GetPrize(0).amount, 0);
    EXPECT_EQ(daily.GetPrize(8).unit, "");
    EXPECT_EQ(daily.GetPrize(7).amount, 700);
}

// Two prizes with waits of 15 minutes and one hour. Unlike the daily ones they are numbered from
// 0.
class Timed : public ::testing::Test {
  protected:
    ProgressStore store;
    TimedRewards timed;
    std::vector<int> claimed;
    Timed() {
        timed.rewards = {{{"COINS", 150, "coin"}, 900}, {{"CUPS", 1, "cup"}, 3600}};
        timed.onClaimPrize.AddListener([this](int i) { claimed.push_back(i); });
    }
};

TEST_F(Timed, EachPrizeWaitsItsOwnTimeAfterItsClaim) {
    const EpochSeconds t = Noon(1);
    EXPECT_EQ(timed.SecondsLeft(store, 0, t), 0) << "never claimed: due at once";
    ASSERT_TRUE(timed.Claim(store, 0, t));
    EXPECT_FALSE(timed.Claim(store, 0, t + 899));
    EXPECT_EQ(timed.SecondsLeft(store, 0, t + 899), 1);
    EXPECT_EQ(timed.SecondsLeft(store, 1, t + 899), 0) << "the other prize has its own clock";
    EXPECT_TRUE(timed.Claim(store, 0, t + 900));
    EXPECT_EQ(claimed, (std::vector<int>{0, 0}));
    // -1 marks an index that has no prize, as against 0 for one that is due.
    EXPECT_EQ(timed.SecondsLeft(store, 2, t), -1);
    EXPECT_FALSE(timed.Claim(store, -1, t));
}

TEST_F(Timed, AClockSetBackNeverGivesAnExtraClaim) {
    const EpochSeconds t = Noon(10);
    ASSERT_TRUE(timed.Claim(store, 1, t));
    // The due time stays at t + 3600, so a clock set back a day only makes the wait longer.
    EXPECT_EQ(timed.SecondsLeft(store, 1, t - 86400), 86400 + 3600);
    EXPECT_FALSE(timed.Claim(store, 1, t - 86400 + 3600));
    EXPECT_FALSE(timed.Claim(store, 1, t + 3599));
    EXPECT_TRUE(timed.Claim(store, 1, t + 3600));
    EXPECT_EQ(claimed.size(), 2u);
}

TEST_F(Timed, StampsThatDoNotReadAreDueAndFarOnesNeverOverflow) {
    // The fourth is the lowest 64-bit number, where subtracting it from the present time would
    // overflow; the last is too large for 64 bits.
    for (const char* stamp : {"soon", "", "12x", "-9223372036854775808", "99999999999999999999"}) {
        store.WriteText("TimedRewardsLast0", stamp);
        EXPECT_EQ(timed.SecondsLeft(store, 0, Noon(1)), 0) << stamp;
    }
    // The highest 64-bit number: adding the 900 seconds of waiting to it would overflow and could
    // make the prize look due.
    store.WriteText("TimedRewardsLast0", "9223372036854775807");
    EXPECT_GT(timed.SecondsLeft(store, 0, Noon(1)), 0) << "far in the future: not due";
}

}  // namespace
}  // namespace bd
