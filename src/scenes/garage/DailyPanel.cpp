/*
 * Builds the garage's daily and timed reward screen and connects it to the rewards service. The
 * service is given its key prefixes and prizes first, because the panel takes its day count from
 * the prizes the service holds. Widgets come from screen tables and are then looked up by name, so
 * the two view components receive pointers in the same order as the prize lists. Payment runs
 * through handler components on a separate object, which write to the garage's money and cup
 * counters.
 */
#include <string>

#include "content/MenuLook.h"
#include "content/RewardScreens.h"
#include "content/RewardTables.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"
#include "rewards/daily/DailyReward.h"
#include "rewards/daily/DailyRewardsPanel.h"
#include "rewards/daily/IntegrationDailyRewards.h"
#include "rewards/daily/IntegrationTimedRewards.h"
#include "rewards/daily/RewardsBadge.h"
#include "rewards/daily/TimedRewardsPanel.h"
#include "scenes/garage/RewardPanels.h"

namespace bd {
namespace {

// The game's prize tables and keys for the rewards service.
std::vector<TimedRewardInfo> ConfigureService(RewardsService& rewards) {
    rewards.daily.keyPrefix = keys::kDailyRewards;
    rewards.daily.prizes = DailyRewardPrizes();
    rewards.timed.keyPrefix = keys::kTimedRewards;
    // The service keeps just the reward part of each entry. The full table is returned so the
    // cards can show titles, and index i means the same reward in both lists.
    std::vector<TimedRewardInfo> timed = TimedRewardTable();
    // The service belongs to the engine's services rather than to this scene, so without clearing,
    // a second build of the garage would append the same rewards again.
    rewards.timed.rewards.clear();
    for (const TimedRewardInfo& t : timed) rewards.timed.rewards.push_back(t.reward);
    return timed;
}

}  // namespace

void BuildDailyPanel(Scene& s, const GarageParts& g) {
    RewardsService& rewards = s.engine().services().rewards;
    const std::vector<TimedRewardInfo> timed = ConfigureService(rewards);

    // The claim handlers stay shown with the scene, so no claim goes unpaid.
    GameObject* handlers = s.CreateObject("RewardHandlers");
    handlers->AddComponent<IntegrationDailyRewards>()->MoneyCounter = g.money;
    auto* timedHandler = handlers->AddComponent<IntegrationTimedRewards>();
    timedHandler->MoneyCounter = g.money;
    timedHandler->T_Cups = g.cups;

    // The button first, so the panel covers it when open.
    const BuiltScreen button = BuildScreen(s, DailyButtonScreen(), kMenuLook);
    handlers->AddComponent<RewardsBadge>()->badge = button.Object("DailyNotification");
    const BuiltScreen frame = BuildScreen(s, DailyScreen(), kMenuLook);
    GameObject* panel = frame.Object("DailyRewardPanel");
    ScreenRows rows;
    const int days = static_cast<int>(rewards.daily.prizes.size());
    // Day numbers start at 1, while the timed cards below count from 0; the lookups further down
    // have to follow the same numbering.
    for (int day = 1; day <= days; ++day) AddDailyDay(rows, day, days);
    for (std::size_t i = 0; i < timed.size(); ++i)
        AddTimedCard(rows, static_cast<int>(i), static_cast<int>(timed.size()), timed[i].title);
    const BuiltScreen cards = BuildScreen(s, rows.Rows(), kMenuLook);

    auto* dailyView = panel->AddComponent<DailyRewardsPanel>();
    for (int day = 1; day <= days; ++day) {
        // Day 1 gives "DailyDay1", "DailyDay1Prize" and "DailyDay1State", stored at index 0 of the
        // three lists. The pushes stay together so that one index always means one day.
        const std::string name = "DailyDay" + std::to_string(day);
        dailyView->dayBoxes.push_back(cards.Get<Image>(name));
        dailyView->dayPrizes.push_back(cards.Get<Text>(name + "Prize"));
        dailyView->dayStates.push_back(cards.Get<Text>(name + "State"));
    }
    dailyView->claimButton = frame.Get<Button>("DailyClaimButton");
    dailyView->statusText = frame.Get<Text>("DailyStatus");
    auto* timedView = panel->AddComponent<TimedRewardsPanel>();
    for (std::size_t i = 0; i < timed.size(); ++i) {
        const std::string name = "TimedReward" + std::to_string(i);
        timedView->prizes.push_back(cards.Get<Text>(name + "Prize"));
        timedView->timers.push_back(cards.Get<Text>(name + "Timer"));
        // The claim button has a stem of its own: reward 0 uses "TimedClaim0", not "TimedReward0".
        timedView->buttons.push_back(cards.Get<Button>("TimedClaim" + std::to_string(i)));
    }

    s.CreateObject("DailyReward")->AddComponent<DailyReward>()->DailyRewarded = panel;
}

}  // namespace bd
