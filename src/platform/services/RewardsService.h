#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/services/GameClock.h"

namespace bd {

class ProgressStore;

// What a prize is paid in (a unit the game recognises), how much, and the name of its picture.
struct RewardPrize {
    std::string unit;
    std::int32_t amount = 0;
    std::string picture;
};

// A sequence of daily prizes: one claim per local calendar day, the next day of the sequence
// each day in a row, back to day 1 after a missed day and after the last day. Its data lives in
// the store under keyPrefix + "LastDay" (the local day of the last claim) and keyPrefix + "Day"
// (the day of the sequence claimed then).
class DailyRewards {
  public:
    std::string keyPrefix = "DailyRewards";
    std::vector<RewardPrize> prizes;  // day 1 first
    Event<int> onClaimPrize;          // raised once per claim with the day claimed, from 1

    struct Status {
        bool claimable = false;
        int day = 1;                   // the day claimable now, or the next one to come
        int claimedInRow = 0;          // days of the current run already claimed
        EpochSeconds secondsLeft = 0;  // until `day` can be claimed; 0 when claimable
    };
    // A last claim dated after today (the clock was set back) keeps the next claim waiting for
    // the day after it: a clock set back never gives an extra claim.
    Status Check(const ProgressStore& store, EpochSeconds now) const;
    // Claims today's prize when it is due and raises onClaimPrize; false when not due.
    bool Claim(ProgressStore& store, EpochSeconds now);
    // The prize of a day from 1; an empty prize (no unit, 0) for a day outside the list.
    RewardPrize GetPrize(int day) const;
};

// Prizes that can each be claimed again once their waiting time has passed since the last claim.
// A prize never claimed is claimable at once. Its data lives in the store under keyPrefix +
// "Last" + the prize's index: the time of the last claim in seconds, as text.
class TimedRewards {
  public:
    struct Reward {
        RewardPrize prize;
        EpochSeconds waitSeconds = 0;
    };
    std::string keyPrefix = "TimedRewards";
    std::vector<Reward> rewards;
    Event<int> onClaimPrize;  // raised once per claim with the prize's index, from 0

    // Seconds until prize `index` can be claimed, 0 when it can; -1 for an index outside the
    // list. A last claim dated after now (the clock was set back) still waits its full time
    // after that claim: a clock set back never gives an extra claim.
    EpochSeconds SecondsLeft(const ProgressStore& store, int index, EpochSeconds now) const;
    bool Claim(ProgressStore& store, int index, EpochSeconds now);
    // The prize at an index; an empty prize for an index outside the list.
    RewardPrize GetPrize(int index) const;

  private:
    std::string LastKey(int index) const;
};

// The daily- and timed-rewards service: the game gives the prize tables; the rest is here.
struct RewardsService {
    DailyRewards daily;
    TimedRewards timed;
};

}  // namespace bd
