/*
 * Logs prizes and keeps a stored running total of their amounts.
 */
#include "rewards/daily/RewardPayout.h"

#include <string>

#include "platform/Log.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"
#include "progress/WalletMath.h"

namespace bd {

void LogPrize(Log& log, const RewardPrize& prize) {
    log.Write(prize.unit);
    log.Write(std::to_string(prize.amount));
}

void CountPaidPrize(ProgressStore& store, std::int32_t amount) {
    // A total not stored yet starts at 0, and the sum stops at the 32-bit limit.
    store.WriteInt(keys::kMyReward, SaturatingAdd(store.ReadInt(keys::kMyReward, 0), amount));
    store.SaveStore();
}

}  // namespace bd
