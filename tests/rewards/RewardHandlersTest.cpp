/*
 * Tests the path from a claim to its payment: the rewards service announces a claimed prize,
 * handlers in the Garage scene pay money or cups, and a stored total grows by the amount. Timed
 * prizes are paid by their unit, daily ones as money. Most tests replace the prize lists once the
 * scene is loaded, then read the counters and the store. The last one works the daily panel with
 * the prizes the scene comes with.
 */
#include <gtest/gtest.h>

#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "rewards/RewardsTestSupport.h"
#include "rewards/daily/IntegrationDailyRewards.h"
#include "rewards/daily/IntegrationTimedRewards.h"

namespace bd {
namespace {

using test::RewardsRun;

// The garage's claim handlers, paying prizes a test puts into the rewards service.
class RewardHandlers : public ::testing::Test {
  protected:
    RewardsRun run;
    RewardsService& Service() { return run.fx.engine.services().rewards; }
    void Load() {
        run.Load("Garage");
        // Set after the scene loads, so these lists take the place of whatever loading left there.
        // A timed claim names its entry by index: 0 pays 500 in money, 1 pays 3 cups, and 2 has
        // its unit in small letters.
        Service().timed.rewards = {
            {{"COINS", 500, "coin"}, 60}, {{"CUPS", 3, "cup"}, 60}, {{"coins", 40, "coin"}, 60}};
        Service().daily.prizes = {{"COINS", 100, "coin"}, {"CUPS", 250, "cup"}};
    }
    EpochSeconds Now() { return run.clock().Now(); }
    std::int32_t Money() { return run.Get<MoneyCounter>().amount; }
    std::int32_t Cups() { return run.Get<T_Cups>().totalCups; }
    std::int32_t Total() { return run.store().ReadInt(keys::kMyReward); }
};

TEST_F(RewardHandlers, TimedCoinsPayMoneyAndCountInTheTotal) {
    Load();
    ASSERT_TRUE(Service().timed.Claim(run.store(), 0, Now()));
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), 500);
    EXPECT_EQ(run.Get<MoneyCounter>().moneyText->text, "500 $");
    EXPECT_EQ(Total(), 500);
}

TEST_F(RewardHandlers, TimedCupsPayCups) {
    Load();
    ASSERT_TRUE(Service().timed.Claim(run.store(), 1, Now()));
    EXPECT_EQ(Cups(), 3);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Total(), 3);
}

TEST_F(RewardHandlers, AUnitInOtherLettersPaysNothingButStillCounts) {
    Load();
    ASSERT_TRUE(Service().timed.Claim(run.store(), 2, Now()));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Cups(), 0);
    EXPECT_EQ(Total(), 40);
}

TEST_F(RewardHandlers, EveryDailyPrizePaysMoneyWhateverItsUnit) {
    Load();
    ASSERT_TRUE(Service().daily.Claim(run.store(), Now()));
    run.clock().Advance(86400);
    ASSERT_TRUE(Service().daily.Claim(run.store(), Now()));
    EXPECT_EQ(Money(), 350);
    EXPECT_EQ(Cups(), 0);
    EXPECT_EQ(Total(), 350) << "100 + 250";
}

TEST_F(RewardHandlers, EachClaimLogsItsUnitThenItsAmount) {
    Load();
    run.Get<IntegrationTimedRewards>().OnClaimPrizeTimedRewards(1);
    // Loading may log lines too, so just the last two are compared.
    const auto lines = run.fx.engine.log.Since(0);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "CUPS");
    EXPECT_EQ(lines.back(), "3");
}

TEST_F(RewardHandlers, APrizeOutsideTheListPaysNothing) {
    Load();
    run.Get<IntegrationTimedRewards>().OnClaimPrizeTimedRewards(-1);
    run.Get<IntegrationDailyRewards>().OnClaimPrizeDailyRewards(99);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Total(), 0);
}

TEST_F(RewardHandlers, AHandlerHiddenOrGonePaysNothing) {
    Load();
    run.Object("RewardHandlers")->SetActive(false);
    // The claim itself still succeeds with the handler hidden; it is the payment that does not
    // happen.
    ASSERT_TRUE(Service().timed.Claim(run.store(), 0, Now()));
    EXPECT_EQ(Money(), 0);
    run.Object("RewardHandlers")->SetActive(true);
    run.Load("Garage");
    // A handler still listening after the reload would make one claim pay twice.
    EXPECT_EQ(Service().timed.onClaimPrize.ListenerCount(), 1u) << "the old scene's handler left";
}

// Through the panel, as a player: day 1 claimed, day 2 refused until the next day.
TEST_F(RewardHandlers, ThePanelClaimsDayOneAndRefusesDayTwoUntilTomorrow) {
    // One minute before local midnight: 60 seconds later day 2 can be claimed, so the wait runs to
    // the next calendar day, not for 24 hours.
    run.SetClock("2024-01-15 23:59:00");
    run.Load("Garage");
    ASSERT_TRUE(run.Press("DailyButton"));
    run.fx.Frames(1);
    EXPECT_EQ(run.TextOf("DailyClaimButton"), "Claim day 1");
    ASSERT_TRUE(run.Press("DailyClaimButton"));
    run.fx.Frames(1);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(run.TextOf("DailyDay1State"), "Claimed");
    EXPECT_EQ(run.TextOf("DailyDay2State"), "Tomorrow");
    EXPECT_FALSE(run.Press("DailyClaimButton"));
    EXPECT_EQ(run.TextOf("DailyStatus"), "Next gift in 00:01:00");
    run.clock().Advance(60);
    run.fx.Frames(1);
    EXPECT_EQ(run.TextOf("DailyClaimButton"), "Claim day 2");
    ASSERT_TRUE(run.Press("DailyClaimButton"));
    // Day 2 adds 250 to the 100 of day 1.
    EXPECT_EQ(Money(), 350);
}

}  // namespace
}  // namespace bd
