#pragma once

#include <string>

#include "platform/services/GameClock.h"
#include "platform/services/RewardsService.h"

namespace bd {

// How a prize reads on the panels: "1,500 $", "3 cups", "1 cup"; an unknown unit after the amount.
std::string PrizeText(const RewardPrize& prize);

// A wait as the panels show it: "05:12:33", with the days in front past a day ("2d 05:12:33").
std::string WaitText(EpochSeconds seconds);

}  // namespace bd
