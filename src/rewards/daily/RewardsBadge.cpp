/*
 * Polls the daily and timed rewards on every Update and sets the badge to match, so it needs no
 * claim event to switch off again.
 */
#include "rewards/daily/RewardsBadge.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace bd {

void RewardsBadge::Update() {
    if (!badge) return;
    RewardsService& rewards = engine().services().rewards;
    const EpochSeconds now = engine().services().clock.Now();
    bool due = rewards.daily.Check(store(), now).claimable;
    // One due prize is enough, so the loop is skipped when the daily one is claimable.
    for (std::size_t i = 0; !due && i < rewards.timed.rewards.size(); ++i)
        due = rewards.timed.SecondsLeft(store(), static_cast<int>(i), now) == 0;
    badge->SetActive(due);
}

void RewardsBadge::Describe(Describer& d) { d.Field("badge", badge); }

}  // namespace bd
