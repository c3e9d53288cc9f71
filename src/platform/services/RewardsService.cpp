#include "platform/services/RewardsService.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/store/ProgressStore.h"

namespace bd {
namespace {

constexpr std::int32_t kNever = std::numeric_limits<std::int32_t>::min();

}  // namespace

DailyRewards::Status DailyRewards::Check(const ProgressStore& store, EpochSeconds now) const {
    Status s;
    const int count = static_cast<int>(prizes.size());
    if (count == 0) return s;
    const std::int64_t today = LocalDay(now);
    const std::int64_t last = store.ReadInt(keyPrefix + "LastDay", kNever);
    int claimed = store.ReadInt(keyPrefix + "Day", 0);
    if (claimed < 1 || claimed > count) claimed = 0;  // a stored day outside the list: start over
    // Claimed today, or on a day the clock has not reached again since it was set back: the
    // next claim waits for the day after the last one.
    if (last != kNever && last >= today) {
        s.claimedInRow = claimed;
        s.day = claimed % count + 1;
        s.secondsLeft = std::max<EpochSeconds>(1, LocalDayStart(last + 1) - now);
        return s;
    }
    // The run goes on only from yesterday's claim, and starts again after its last day.
    const bool runGoesOn = last != kNever && today - last == 1 && claimed < count;
    s.claimedInRow = runGoesOn ? claimed : 0;
    s.day = s.claimedInRow + 1;
    s.claimable = true;
    return s;
}

bool DailyRewards::Claim(ProgressStore& store, EpochSeconds now) {
    const Status s = Check(store, now);
    if (!s.claimable) return false;
    store.WriteInt(keyPrefix + "LastDay", static_cast<std::int32_t>(LocalDay(now)));
    store.WriteInt(keyPrefix + "Day", s.day);
    onClaimPrize.Invoke(s.day);
    return true;
}

RewardPrize DailyRewards::GetPrize(int day) const {
    if (day < 1 || day > static_cast<int>(prizes.size())) return {};
    return prizes[static_cast<std::size_t>(day - 1)];
}

std::string TimedRewards::LastKey(int index) const {
    return keyPrefix + "Last" + std::to_string(index);
}

EpochSeconds TimedRewards::SecondsLeft(const ProgressStore& store, int index,
                                       EpochSeconds now) const {
    if (index < 0 || index >= static_cast<int>(rewards.size())) return -1;
    const std::string text = store.ReadText(LastKey(index));
    EpochSeconds last = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), last);
    // Never claimed, or a stamp that does not read: nothing to wait for.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    const EpochSeconds wait = rewards[static_cast<std::size_t>(index)].waitSeconds;
    // Compared this way round, stamps far in the past or the future cannot overflow. A stamp
    // after now (the clock was set back) waits until the wait has passed after it.
    if (last <= now - wait) return 0;
    return std::min(last - now, std::numeric_limits<EpochSeconds>::max() - wait) + wait;
}

bool TimedRewards::Claim(ProgressStore& store, int index, EpochSeconds now) {
    if (SecondsLeft(store, index, now) != 0) return false;
    store.WriteText(LastKey(index), std::to_string(now));
    onClaimPrize.Invoke(index);
    return true;
}

RewardPrize TimedRewards::GetPrize(int index) const {
    if (index < 0 || index >= static_cast<int>(rewards.size())) return {};
    return rewards[static_cast<std::size_t>(index)].prize;
}

}  // namespace bd
