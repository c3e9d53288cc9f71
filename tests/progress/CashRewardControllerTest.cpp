/*
 * Checks that a reward flag in the store becomes coins in the scene's wallet. RewardScene loads
 * with 500 coins, then a test writes the flag and runs frames, in which the controller pays
 * through MoneyCounter and clears the flag.
 */
#include <gtest/gtest.h>

#include "progress/CashRewardController.h"
#include "progress/MoneyCounter.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct RewardScene {
    test::SceneFixture fx;
    MoneyCounter* wallet = nullptr;
    CashRewardController* reward = nullptr;

    // `wired`: the scene sets tMoney; otherwise the controller finds the scene's wallet.
    explicit RewardScene(bool wired = true, bool withWallet = true) {
        fx.engine.store.WriteInt("Coins", 500);
        fx.Load([&](Scene& s) {
            if (withWallet) wallet = s.CreateObject("Money")->AddComponent<MoneyCounter>();
            reward = s.CreateObject("Reward")->AddComponent<CashRewardController>();
            if (wired) reward->tMoney = wallet;
        });
    }
    ProgressStore& store() { return fx.engine.store; }
};

TEST(CashRewardController, AFlagOf1PaysExactly1000OnceWithinOneFrame) {
    for (bool wired : {true, false}) {
        SCOPED_TRACE(wired ? "wired" : "found in the scene");
        RewardScene r(wired);
        r.store().WriteInt("RewardedAwarded", 1);
        r.fx.Frames(1);
        EXPECT_EQ(r.wallet->amount, 1500);
        EXPECT_EQ(r.store().ReadInt("Coins"), 1500);
        // The fallback of -1 tells a flag stored as 0 from a key that is gone.
        EXPECT_EQ(r.store().ReadInt("RewardedAwarded", -1), 0);
        r.fx.Frames(5);
        EXPECT_EQ(r.wallet->amount, 1500) << "one flag pays once";
    }
}

TEST(CashRewardController, AnyOtherFlagValueIsIgnored) {
    for (int flag : {0, 2, -1, 1000}) {
        SCOPED_TRACE(flag);
        RewardScene r;
        r.store().WriteInt("RewardedAwarded", flag);
        r.fx.Frames(3);
        EXPECT_EQ(r.wallet->amount, 500);
        // A value other than 1 is left as it was, not reset to 0.
        EXPECT_EQ(r.store().ReadInt("RewardedAwarded"), flag);
    }
}

TEST(CashRewardController, KeepsTheFlagWhenTheSceneHasNoWallet) {
    RewardScene r(false, false);
    r.store().WriteInt("RewardedAwarded", 1);
    r.fx.Frames(2);
    // The flag is the only record of the prize here, so clearing it without a wallet to pay into
    // would lose the prize.
    EXPECT_EQ(r.store().ReadInt("RewardedAwarded"), 1)
        << "the prize waits for a scene with a wallet";
}

}  // namespace
}  // namespace bd
