/*
 * Checks the garage's quests from stored counter to paid reward. A test writes counters, loads the
 * garage, and looks at the progress texts, the claim buttons and the notification badge; a claim
 * then pays into a wallet and marks the quest in the store. Loading the garage again stands for
 * the next visit, when claimed rows are hidden. The expected values come mostly from the kQuests
 * table, so the order of its entries matters where tests use a plain index.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "rewards/RewardsTestSupport.h"
#include "rewards/quests/QuestsController.h"

namespace bd {
namespace {

using test::RewardsRun;

// The stem is both the store key of the claimed mark and the middle of the object names:
// FiveParking leads to TFiveParkingG, ClaimTFiveParkingG and FiveParkingClaimed.
std::string Stem(std::size_t i) { return std::string(kQuests[i].stem); }

class Quests : public ::testing::Test {
  protected:
    RewardsRun run;
    QuestsController& Controller() { return run.Get<QuestsController>(); }
    // Reads the button's own switch, so it also answers while the quests panel is closed.
    bool ClaimOffered(std::size_t i) { return run.Object("ClaimT" + Stem(i) + "G")->activeSelf(); }
    bool Badge() { return run.Object("QuestNotification")->activeSelf(); }
};

// Every progress quest at its threshold and one below, each on a store with only its counter.
struct Threshold {
    std::size_t quest;
    bool reached;
};
class QuestThreshold : public Quests, public ::testing::WithParamInterface<Threshold> {};

TEST_P(QuestThreshold, OffersItsClaimExactlyFromItsThreshold) {
    const QuestInfo& q = kQuests[GetParam().quest];
    // For the five-parking quest this stores 5 or 4, and the text must read "5/5" or "4/5".
    const std::int32_t n = q.ready - (GetParam().reached ? 0 : 1);
    run.store().WriteInt(q.counter, n);
    run.Load("Garage");
    EXPECT_EQ(ClaimOffered(GetParam().quest), GetParam().reached);
    // The badge is checked on this side only, because quests share counters: one level below the
    // twenty-parking quest, the five-parking claim is already offered and raises the badge.
    if (GetParam().reached) {
        EXPECT_TRUE(Badge());
    }
    EXPECT_EQ(run.TextOf("T" + Stem(GetParam().quest) + "G"), std::to_string(n) + q.suffix);
}

std::vector<Threshold> AllThresholds() {
    std::vector<Threshold> all;
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        // Left out because it has no progress text; its key records states and does not count up.
        if (i == kInstaQuest) continue;
        for (bool reached : {true, false}) all.push_back({i, reached});
    }
    return all;
}
INSTANTIATE_TEST_SUITE_P(EveryQuest, QuestThreshold, ::testing::ValuesIn(AllThresholds()),
                         [](const ::testing::TestParamInfo<Threshold>& info) {
                             // Test names may hold only letters, digits and underscores, so a case
                             // is called, for example, FiveParking_at.
                             return Stem(info.param.quest) +
                                    (info.param.reached ? "_at" : "_below");
                         });

TEST_F(Quests, NoProgressShowsZeroesNoClaimAndLeavesTheBadgeHidden) {
    run.Load("Garage");
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        EXPECT_FALSE(ClaimOffered(i)) << Stem(i);
        if (i == kInstaQuest) continue;
        EXPECT_EQ(run.TextOf("T" + Stem(i) + "G"), std::string("0") + kQuests[i].suffix);
    }
    EXPECT_FALSE(Badge());
    EXPECT_EQ(run.TextOf("TInstaG"), "");
}

TEST_F(Quests, ProgressBeyondTheThresholdIsShownUnclipped) {
    run.store().WriteInt(keys::kLevelNum, 7);
    run.Load("Garage");
    EXPECT_EQ(run.TextOf("TFiveParkingG"), "7/5");
    EXPECT_EQ(run.TextOf("TTwentyParkingG"), "7/20");
}

TEST_F(Quests, AClaimPaysOnceHidesItsButtonAndKeepsTheRowUntilTheNextStart) {
    run.store().WriteInt(keys::kLevelNum, 5);
    run.Load("Garage");
    // The claim button is pressed as a player would, so the panel has to be opened first.
    ASSERT_TRUE(run.Press("QuestsButton"));
    ASSERT_TRUE(run.Press("ClaimTFiveParkingG"));
    EXPECT_EQ(run.store().ReadInt("FiveParking"), 1);
    EXPECT_EQ(run.Get<MoneyCounter>().amount, 500);
    EXPECT_EQ(run.store().ReadInt(keys::kCoins), 500);
    EXPECT_FALSE(run.Shown("ClaimTFiveParkingG"));
    EXPECT_FALSE(run.Press("ClaimTFiveParkingG")) << "a claimed quest cannot be claimed again";
    EXPECT_TRUE(run.Shown("FiveParkingClaimed"));
    EXPECT_TRUE(run.Shown("FiveParkingG"));
    EXPECT_FALSE(Badge());

    run.Load("Garage");
    EXPECT_FALSE(run.Object("FiveParkingG")->activeSelf());
    EXPECT_EQ(Controller().ClaimedAtStart(0), 1);
    // Still 500: loading the garage again with the claimed mark set does not pay a second time.
    EXPECT_EQ(run.Get<MoneyCounter>().amount, 500);
}

TEST_F(Quests, EachClaimPaysItsRewardIntoItsWallet) {
    run.Load("Garage");
    std::int64_t money = 0, cups = 0;
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        // Called directly with no progress stored; in the garage the threshold decides whether the
        // button is offered.
        Controller().Claim(i);
        (kQuests[i].wallet == QuestWallet::Money ? money : cups) += kQuests[i].reward;
        EXPECT_EQ(run.store().ReadInt(kQuests[i].stem), 1) << Stem(i);
        EXPECT_FALSE(run.Object("Completed" + Stem(i) + "G")->activeSelf()) << Stem(i);
    }
    EXPECT_EQ(run.Get<MoneyCounter>().amount, money);
    EXPECT_EQ(run.Get<T_Cups>().totalCups, cups);
    // The sum above is read from the same table that pays, so this fixed total of 11,400 guards
    // the table's money rewards themselves.
    EXPECT_EQ(money, 500 * 3 + 2400 + 3000 * 2 + 1500);
}

// The badge says something can be claimed: a claim leaves it up while another claim is offered,
// and a quest claimed in an earlier visit does not raise it again.
TEST_F(Quests, TheBadgeFollowsWhatIsLeftToClaim) {
    // Ten levels reach two quests at once, the five-level one at index 0 and the ten-level one at
    // index 4.
    run.store().WriteInt(keys::kLevelNum, 10);
    run.Load("Garage");
    Controller().Claim(0);
    EXPECT_TRUE(Badge()) << "ten levels can still be claimed";
    Controller().Claim(4);
    EXPECT_FALSE(Badge());
    run.Load("Garage");
    EXPECT_FALSE(Badge());
}

TEST_F(Quests, TheThirdCarOffersItsClaimInTheNextFrameTheFifthNotBeforeTheNextStart) {
    run.store().WriteInt(keys::kCarsOpenedNum, 2);
    run.Load("Garage");
    EXPECT_FALSE(ClaimOffered(3));
    run.store().WriteInt(keys::kCarsOpenedNum, 3);
    run.fx.Frames(1);
    EXPECT_TRUE(ClaimOffered(3));
    EXPECT_TRUE(Badge());
    // The number in the stem is not the threshold: FourCars is reached at 3, SevenCars at 5 and
    // TenCars at 8.
    EXPECT_EQ(run.TextOf("TFourCarsG"), "3/3");

    run.store().WriteInt(keys::kCarsOpenedNum, 5);
    run.fx.Frames(2);
    EXPECT_EQ(run.TextOf("TSevenCarsG"), "5/5");
    // The text has followed the counter, yet this claim is worked out at scene start and waits for
    // the next load. The claims at indexes 3 and 14 appear within a frame.
    EXPECT_FALSE(ClaimOffered(7));
    run.store().WriteInt(keys::kCarsOpenedNum, 8);
    run.fx.Frames(1);
    EXPECT_TRUE(ClaimOffered(14));
    EXPECT_EQ(run.TextOf("TTenCarsG"), "8/8");

    run.Load("Garage");
    EXPECT_TRUE(ClaimOffered(7));
}

TEST_F(Quests, ASocialPageOpenedInAnEarlierRunIsClaimableAtStart) {
    // Here 2 means that the page was opened and the reward is still waiting; claiming it turns the
    // value into 1.
    run.store().WriteInt(keys::kInsta, 2);
    run.Load("Garage");
    EXPECT_TRUE(ClaimOffered(kInstaQuest));
    EXPECT_TRUE(Badge());
}

TEST_F(Quests, OpeningTheSocialPageRecordsItAndTheCheckOffersTheClaim) {
    run.Load("Garage");
    Controller().GoTOInsta();
    EXPECT_EQ(run.store().ReadInt(keys::kInsta), 2);
    EXPECT_EQ(run.fx.engine.services().links.Opened().back(),
              run.fx.engine.services().config.instaUrl);
    EXPECT_FALSE(ClaimOffered(kInstaQuest)) << "not before the next check";
    Controller().CheckInsta();
    EXPECT_TRUE(ClaimOffered(kInstaQuest));

    run.store().WriteInt(keys::kInsta, 1);
    Controller().GoTOInsta();
    EXPECT_EQ(run.store().ReadInt(keys::kInsta), 2) << "whatever it held before";
}

TEST_F(Quests, ThePanelsOpenButtonOpensThePageAndOffersTheClaimAtOnce) {
    run.Load("Garage");
    ASSERT_TRUE(run.Press("QuestsButton"));
    ASSERT_TRUE(run.Press("InstaOpenButton"));
    // The claim can be pressed straight away, with no CheckInsta call from the test, unlike after
    // GoTOInsta alone.
    ASSERT_TRUE(run.Press("ClaimTInstaG"));
    EXPECT_EQ(run.store().ReadInt(keys::kInsta), 1);
    EXPECT_EQ(run.Get<MoneyCounter>().amount, 1500);
    run.Load("Garage");
    EXPECT_FALSE(run.Object("InstaG")->activeSelf());
}

}  // namespace
}  // namespace bd
