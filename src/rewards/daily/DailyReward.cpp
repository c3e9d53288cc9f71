/*
 * Switches the bound panel object on when the operation runs, and does nothing while none is
 * bound.
 */
#include "rewards/daily/DailyReward.h"

#include "platform/GameObject.h"

namespace bd {

void DailyReward::OpenDailyReward() {
    if (DailyRewarded) DailyRewarded->SetActive(true);
}

void DailyReward::Describe(Describer& d) {
    d.Field("DailyRewarded", DailyRewarded);
    d.Op("OpenDailyReward", [this] { OpenDailyReward(); });
}

}  // namespace bd
