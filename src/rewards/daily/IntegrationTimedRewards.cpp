/*
 * Listens to the timed service's claim event while enabled and sends the claimed prize to the
 * wallet its unit names. The event carries only an index, which the handler resolves to a unit and
 * an amount before it logs, pays and counts.
 */
#include "rewards/daily/IntegrationTimedRewards.h"

#include "platform/Engine.h"
#include "platform/Services.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "rewards/daily/RewardPayout.h"

namespace bd {

void IntegrationTimedRewards::OnEnable() {
    subscription_ = engine().services().rewards.timed.onClaimPrize.AddListener(
        [this](int index) { OnClaimPrizeTimedRewards(index); });
}

void IntegrationTimedRewards::OnDisable() {
    // Without this, disabling and enabling again would leave two listeners, and one claim would be
    // paid twice.
    engine().services().rewards.timed.onClaimPrize.RemoveListener(subscription_);
    subscription_ = 0;
}

void IntegrationTimedRewards::OnClaimPrizeTimedRewards(int index) {
    const RewardPrize prize = engine().services().rewards.timed.GetPrize(index);
    LogPrize(log(), prize);
    if (prize.unit == "COINS") {
        if (MoneyCounter) MoneyCounter->AddMoney(prize.amount);
    } else if (prize.unit == "CUPS") {
        if (T_Cups) T_Cups->ChangeCups(prize.amount);
    }
    // Coins and cups share one total: 500 coins and 3 cups raise it by 503.
    CountPaidPrize(store(), prize.amount);
}

void IntegrationTimedRewards::Describe(Describer& d) {
    d.Field("MoneyCounter", MoneyCounter);
    d.Field("T_Cups", T_Cups);
    d.Op("OnClaimPrizeTimedRewards", [this](int index) { OnClaimPrizeTimedRewards(index); });
}

}  // namespace bd
