/*
 * Listens to the daily service's claim event between OnEnable and OnDisable and turns the claimed
 * day into money. The event carries only the day number, so the handler looks the prize up, then
 * logs, pays and counts it in that order.
 */
#include "rewards/daily/IntegrationDailyRewards.h"

#include "platform/Engine.h"
#include "platform/Services.h"
#include "progress/MoneyCounter.h"
#include "rewards/daily/RewardPayout.h"

namespace bd {

void IntegrationDailyRewards::OnEnable() {
    subscription_ = engine().services().rewards.daily.onClaimPrize.AddListener(
        [this](int day) { OnClaimPrizeDailyRewards(day); });
}

void IntegrationDailyRewards::OnDisable() {
    // The listener holds a plain this pointer, so it must not outlive the component.
    engine().services().rewards.daily.onClaimPrize.RemoveListener(subscription_);
    subscription_ = 0;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const RewardPrize prize = engine().services().rewards.daily.GetPrize(day);
    LogPrize(log(), prize);
    if (MoneyCounter) MoneyCounter->AddMoney(prize.amount);
    CountPaidPrize(store(), prize.amount);
}

void IntegrationDailyRewards::Describe(Describer& d) {
    d.Field("MoneyCounter", MoneyCounter);
    d.Op("OnClaimPrizeDailyRewards", [this](int day) { OnClaimPrizeDailyRewards(day); });
}

}  // namespace bd
