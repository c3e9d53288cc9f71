#pragma once

#include <cstdint>

#include "platform/services/RewardsService.h"

namespace bd {

class Log;
class ProgressStore;

// What both claim handlers do around the payment: log the prize's unit and amount, and after
// paying add the amount to the running total "MY_REWARD_KEY" and save the store at once.
void LogPrize(Log& log, const RewardPrize& prize);
void CountPaidPrize(ProgressStore& store, std::int32_t amount);

}  // namespace bd
