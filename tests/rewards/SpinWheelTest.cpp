/*
 * Drives the garage's prize wheel from ticket to payout and checks the store, the counters and the
 * texts. A spin takes a ticket, locks the buttons, moves the strip for a fixed time and pays the
 * tile under the pointer; the wheel is free again once the celebration ends. Some tests run that
 * whole path, others set the current reward by hand and call the payout directly. The rest cover
 * the 23-hour wait for a free ticket, which is measured from a stamp in the store, so an earlier
 * stamp is written before the garage loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/CarCatalog.h"
#include "content/Customisation.h"
#include "content/RewardTables.h"
#include "platform/SoundSource.h"
#include "progress/MoneyCounter.h"
#include "rewards/RewardsTestSupport.h"
#include "rewards/spin/AnimationList.h"
#include "rewards/spin/EndRewardObject.h"
#include "rewards/spin/SpinManager.h"
#include "rewards/spin/SpinPart.h"
#include "rewards/spin/SpinStamp.h"

namespace bd {
namespace {

using test::RewardsRun;

class SpinWheel : public ::testing::Test {
  protected:
    RewardsRun run;
    SpinManager& Spin() { return run.Get<SpinManager>(); }
    AnimationList& Strip() { return run.Get<AnimationList>(); }
    // The default of 2 is what a player without a stored count holds, so tests that write no
    // tickets start from 2.
    std::int32_t Tickets() { return run.store().ReadInt(keys::kSpinTickets, 2); }
    EpochSeconds Now() { return run.clock().Now(); }

    // The garage with the wheel's panel open (and its strip started).
    void Open() {
        run.Load("Garage");
        ASSERT_TRUE(run.Press("SpinButton"));
        run.fx.Frames(2);
    }
    // Lets a spin run out and its celebration end.
    void FinishSpin() {
        // Two waits, each 0.1 seconds longer than needed, because the celebration begins only when
        // the strip has stopped.
        run.Seconds(AnimationList::kSpinSeconds + 0.1);
        run.Seconds(EndRewardObject::kPrizeRewardSeconds + 0.1);
    }
    // Spins with step a along a curve that ends at 1, as StartSpin would with that pick.
    void SpinTo(int a) {
        // A ticket must be in the store beforehand: with none left the helper returns here and the
        // strip never moves.
        ASSERT_TRUE(Spin().TakeTicket());
        Spin().SetSpinning(true);
        const float travel =
            AnimationList::Travel(a, Spin().unitXSize, Strip().tileSizeX, Spin().speed);
        // The curve scales the travel, so ending at 1 covers exactly that distance; another end
        // value would shift the resting place.
        Strip().animCurve = Easing::OutCubic;
        Strip().StartRoutine("SpinNow", Strip().SpinNow(travel, AnimationList::kSpinSeconds));
    }
};

// With the default tile width and eight tiles, step a rests 12.5 units further along a strip of
// 60, whatever the laps; the prize is the tile under the pointer there.
TEST_F(SpinWheel, EachStepComesToRestWhereTheDefaultsPutItAndPaysTheTileThere) {
    Open();
    ASSERT_EQ(Strip().tileSizeX, 60.f);
    // Step times 12.5, wrapped at 60: step 4 gives 50, step 5 gives 62.5 and so 2.5, step 7 gives
    // 87.5 and so 27.5.
    const float rest[] = {0, 12.5f, 25, 37.5f, 50, 2.5f, 15, 27.5f};
    // The table agrees with eight tiles 7.5 apart, counted from tile 4 at rest and rounded to the
    // nearest. For step 7, 27.5 / 7.5 is 3.67, so 4 tiles on from 4, which wraps to tile 0. Steps
    // 0 and 5 share tile 4, and steps 1 and 6 share tile 6.
    const std::size_t tile[] = {4, 6, 7, 1, 3, 4, 6, 0};
    for (int laps : {0, 3}) {
        Spin().speed = laps;
        // The scene is not reloaded between spins, yet the rests do not add up: after step 1 stops
        // at 12.5, step 2 still stops at 25. Each spin is measured from the strip's start.
        for (int a = 0; a < 8; ++a) {
            // Each spin uses up one ticket, so the count is renewed for every pass.
            run.store().WriteInt(keys::kSpinTickets, 1);
            SpinTo(a);
            run.Seconds(AnimationList::kSpinSeconds + 0.05);
            EXPECT_NEAR(Strip().newPosition, rest[a], 0.05f) << "a = " << a << ", laps " << laps;
            ASSERT_NE(Spin().currentReward, nullptr);
            const SpinTileInfo& want = SpinTiles()[tile[a]];
            EXPECT_EQ(static_cast<int>(Spin().currentReward->rewardType), want.kind) << a;
            EXPECT_EQ(Spin().currentReward->rewardC(), want.amount) << a;
            run.Seconds(EndRewardObject::kPrizeRewardSeconds + 0.1);
            EXPECT_FALSE(Spin().IsSpinning());
        }
    }
}

// Tiles 2 and 5 are never reached: the prizes they show must be won elsewhere on the strip.
TEST_F(SpinWheel, TilesThatAreNeverReachedRepeatPrizesThatAre) {
    const auto& tiles = SpinTiles();
    for (std::size_t never : {std::size_t{2}, std::size_t{5}}) {
        bool elsewhere = false;
        // These are the distinct entries of the tile table in the test above; a change that alters
        // that table must alter this list as well.
        for (std::size_t reached : {0, 1, 3, 4, 6, 7})
            elsewhere |= tiles[reached].kind == tiles[never].kind &&
                         tiles[reached].amount == tiles[never].amount;
        EXPECT_TRUE(elsewhere) << "tile " << never;
    }
}

TEST_F(SpinWheel, ASpinWithNoLapsAndStepZeroStaysAndPaysTheTileAtRest) {
    Open();
    Spin().speed = 0;
    SpinTo(0);
    run.Seconds(AnimationList::kSpinSeconds + 0.05);
    EXPECT_EQ(Strip().newPosition, 0.f);
    // Comparing with the money counter works only while tile 4 holds a money prize.
    EXPECT_EQ(run.Get<MoneyCounter>().amount, SpinTiles()[4].amount);
}

TEST_F(SpinWheel, ASpinTakesATicketLocksTheButtonsAndASecondStartDoesNothing) {
    Open();
    ASSERT_EQ(Tickets(), 2);
    ASSERT_TRUE(run.Press("SpinNowButton"));
    EXPECT_TRUE(Spin().IsSpinning());
    EXPECT_EQ(Tickets(), 1);
    for (Button* b : Spin().btns) EXPECT_FALSE(b->interactable) << b->gameObject().name;
    EXPECT_FALSE(run.Press("SpinNowButton"));
    // Called directly, past the locked button, to show that the start itself refuses while a spin
    // is running.
    Strip().StartSpin();
    EXPECT_EQ(Tickets(), 1) << "one spin, one ticket";
    FinishSpin();
    EXPECT_FALSE(Spin().IsSpinning());
    for (Button* b : Spin().btns) EXPECT_TRUE(b->interactable);
    EXPECT_FALSE(run.TextOf("SpinResult").empty());
}

TEST_F(SpinWheel, WithoutATicketTheSpinOffersOneForItsPrice) {
    run.store().WriteInt(keys::kSpinTickets, 0);
    // One short of the price, which is why the panel below names a shortfall of 1.
    run.store().WriteInt(keys::kCoins, kSpinTicketPrice - 1);
    Open();
    ASSERT_TRUE(run.Press("SpinNowButton"));
    EXPECT_FALSE(Spin().IsSpinning());
    EXPECT_TRUE(run.Shown("SpinMorePanel"));

    ASSERT_TRUE(run.Press("SpinBuyButton"));
    EXPECT_TRUE(run.Shown("SpinNoCoins"));
    EXPECT_EQ(run.TextOf("SpinNoCoinsAmount"), "1 $");
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), kSpinTicketPrice - 1);
    ASSERT_TRUE(run.Press("SpinNoCoinsClose"));

    // The balance now equals the price exactly; that is enough, and the purchase leaves 0.
    run.Get<MoneyCounter>().AddMoney(1);
    ASSERT_TRUE(run.Press("SpinBuyButton"));
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), 0);
    EXPECT_FALSE(run.Shown("SpinMorePanel"));
    ASSERT_TRUE(run.Press("SpinNowButton"));
    EXPECT_TRUE(Spin().IsSpinning());
}

// Each kind of prize, paid from a tile of the strip that holds it.
class SpinPrize : public SpinWheel {
  protected:
    // Turns the first tile into the wanted prize and pays it without moving the strip or taking a
    // ticket. The spinning flag is raised first so that a test can see the payout lower it again.
    void Win(RewardType type, std::int32_t amount) {
        SpinPart* tile = Spin().chunkSlices[0];
        tile->rewardType = type;
        tile->SetRewardC(amount);
        Spin().currentReward = tile;
        Spin().SetSpinning(true);
        Spin().RewardPlayer();
        run.Seconds(EndRewardObject::kPrizeRewardSeconds + 0.1);
    }
};

TEST_F(SpinPrize, MoneyGoesIntoTheWallet) {
    Open();
    Win(RewardType::Coin, 250);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), 250);
    EXPECT_FALSE(Spin().IsSpinning());
}

TEST_F(SpinPrize, TicketsGoIntoThePlayerDataRecord) {
    Open();
    Win(RewardType::Ticket, 3);
    // The default 2 plus the 3 won, as no ticket was spent.
    EXPECT_EQ(Tickets(), 5);
}

TEST_F(SpinPrize, ACarNotOwnedIsGivenAndCounted) {
    Open();
    const std::int32_t cars = run.store().ReadInt(keys::kCarsOpenedNum);
    Win(RewardType::Car, 5);
    EXPECT_EQ(run.store().ReadInt(keys::Car(5)), keys::kOwned);
    EXPECT_EQ(run.store().ReadInt(keys::kCarsOpenedNum), cars + 1);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), 0);
}

TEST_F(SpinPrize, ACarOwnedAlreadyPaysItsGaragePrice) {
    run.store().WriteInt(keys::Car(5), keys::kOwned);
    Open();
    // Read after loading, so that only a change made by the prize would show.
    const std::int32_t cars = run.store().ReadInt(keys::kCarsOpenedNum);
    Win(RewardType::Car, 5);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), FindCar(5)->price);
    EXPECT_EQ(run.store().ReadInt(keys::kCarsOpenedNum), cars);
}

TEST_F(SpinPrize, ARimGoesOnTheShownCar) {
    run.store().WriteInt(keys::kCarID, 4);
    Open();
    Win(RewardType::Rim, 2);
    EXPECT_EQ(run.store().ReadInt(keys::RimSelected(4)), 2);
}

TEST_F(SpinPrize, ANumberWithNothingBehindItPaysNothingAndSaysSo) {
    Open();
    // Car and rim numbers start at 0, so each count is the first number past the end of its list.
    Win(RewardType::Car, kCatalogCarCount);
    Win(RewardType::Rim, static_cast<std::int32_t>(kRimPrices.size()));
    Win(static_cast<RewardType>(7), 100);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), 0);
    EXPECT_EQ(run.store().ReadInt(keys::RimSelected(0)), 0);
    EXPECT_NE(run.TextOf("SpinResult").find("no prize"), std::string::npos);
    EXPECT_FALSE(Spin().IsSpinning());
}

TEST_F(SpinWheel, ASpinThatTouchedNoTilePaysNothingSaysSoAndFreesTheWheel) {
    Open();
    Spin().currentReward = nullptr;
    Spin().SetSpinning(true);
    Spin().RewardPlayer();
    EXPECT_FALSE(Spin().IsSpinning());
    EXPECT_NE(run.TextOf("SpinResult").find("no prize"), std::string::npos);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), 0);
}

TEST_F(SpinWheel, TheSixthClickWithinOneSoundIsSilent) {
    Open();
    ASSERT_EQ(Spin().clickPlayers.size(), 5u);
    // Opening the panel may have set off clicks, so all players are silenced and their play counts
    // noted before the burst.
    for (SoundSource* p : Spin().clickPlayers) p->Stop();
    std::vector<int> before;
    for (SoundSource* p : Spin().clickPlayers) before.push_back(p->playCount());
    // No frame runs between the calls, so the first five sounds are still playing when the sixth
    // looks for a free player.
    for (int i = 0; i < 6; ++i) Spin().PlayHitClip();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Spin().clickPlayers[i]->clip, "click");
        EXPECT_EQ(Spin().clickPlayers[i]->playCount(), before[i] + 1) << "player " << i;
    }
    // Once a click has ended, its player takes the next one.
    Spin().clickPlayers[2]->Stop();
    Spin().PlayHitClip();
    // One play from the burst and one from the click just now.
    EXPECT_EQ(Spin().clickPlayers[2]->playCount(), before[2] + 2);
}

// The 23 hours kept in "TIMER_KEY".
TEST_F(SpinWheel, AFirstShowingStampsNowWhenThePanelCloses) {
    Open();
    EXPECT_TRUE(run.Shown("SpinPanel"));
    EXPECT_EQ(Spin().remainingTime, SpinManager::nextFreeTurn);
    const std::string now = FormatSpinStamp(Now());
    ASSERT_TRUE(run.Press("SpinBackButton"));
    EXPECT_EQ(run.store().ReadText(keys::kTimer), now);
}

TEST_F(SpinWheel, AStampOf22Hours59MinutesKeepsThePanelShown) {
    // That is 82740 of the 82800 seconds in 23 hours, which leaves 60.
    run.store().WriteText(keys::kTimer, FormatSpinStamp(Now() - (22 * 3600 + 59 * 60)));
    Open();
    EXPECT_TRUE(run.Shown("SpinPanel"));
    EXPECT_EQ(Spin().remainingTime, 60);
    EXPECT_EQ(Tickets(), 2);
}

// At 23 hours, or with a stamp that does not read, the panel closes at once, the stamp becomes
// now and a free spin ticket waits.
class SpinTimerDue : public SpinWheel, public ::testing::WithParamInterface<const char*> {};

TEST_P(SpinTimerDue, ThePanelClosesAtOnceAndGivesAFreeSpin) {
    // A parameter without characters selects a stamp exactly 23 hours old, built here because it
    // depends on the test's clock. The limit itself already counts as due.
    const std::string stamp = GetParam()[0] ? GetParam() : FormatSpinStamp(Now() - 23 * 3600);
    run.store().WriteText(keys::kTimer, stamp);
    Open();
    EXPECT_FALSE(run.Shown("SpinPanel"));
    EXPECT_TRUE(run.Shown("FreeSpinWindow"));
    EXPECT_EQ(run.store().ReadText(keys::kTimer), FormatSpinStamp(Now()));
    EXPECT_EQ(Tickets(), 3);
    ASSERT_TRUE(run.Press("FreeSpinNow"));
    run.fx.Frames(1);
    EXPECT_TRUE(run.Shown("SpinPanel"));
    // Closing renewed the stamp, so the reopened panel starts a new wait: 2 tickets plus one free
    // one, not two.
    EXPECT_EQ(Tickets(), 3) << "one free spin per 23 hours";
}
// The unreadable stamps are a plain word, a date with month 13 and day 45, and a date without a
// time.
INSTANTIATE_TEST_SUITE_P(Stamps, SpinTimerDue,
                         ::testing::Values("", "yesterday", "13/45/2024 10:00:00", "1/2/2024"));

TEST_F(SpinWheel, AClockSetBackGivesNoFreeSpin) {
    run.store().WriteText(keys::kTimer, FormatSpinStamp(Now() + 5 * 3600));
    Open();
    EXPECT_TRUE(run.Shown("SpinPanel"));
    EXPECT_EQ(Tickets(), 2);
    // The stamp lies 5 hours ahead, so the elapsed time is negative and the wait grows from 23 to
    // 28 hours.
    EXPECT_EQ(Spin().remainingTime, SpinManager::nextFreeTurn + 5 * 3600);
}

TEST(SpinStamp, ReadsTheInvariantFormBack) {
    const EpochSeconds t = *FromLocal({2024, 3, 5, 7, 8, 9});
    EXPECT_EQ(FormatSpinStamp(t), "03/05/2024 07:08:09");
    EXPECT_EQ(ParseSpinStamp("03/05/2024 07:08:09"), t);
    // Writing pads each number to two digits, but reading accepts them unpadded.
    EXPECT_EQ(ParseSpinStamp("3/5/2024 7:8:9"), t);
    // Reading is strict about the rest: the month comes first, the seconds are required, nothing
    // may follow them, and the day and hour must exist, so 30 February and hour 24 fail.
    for (const char* bad : {"", "03/05/2024", "2024-03-05 07:08:09", "02/30/2024 00:00:00",
                            "03/05/2024 24:00:00", "03/05/2024 07:08:09 PM", "03/05/2024 07:08"})
        EXPECT_FALSE(ParseSpinStamp(bad).has_value()) << bad;
}

}  // namespace
}  // namespace bd
