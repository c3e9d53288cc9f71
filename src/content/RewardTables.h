#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/services/RewardsService.h"

namespace bd {

// The seven days of the daily rewards, day 1 first. All pay money, so what a day shows is
// what it pays.
std::vector<RewardPrize> DailyRewardPrizes();

// The timed rewards, each with what the panel calls it.
struct TimedRewardInfo {
    const char* title;
    TimedRewards::Reward reward;
};
std::vector<TimedRewardInfo> TimedRewardTable();

// A tile of the spin wheel: kind 0 money, 1 spin tickets, 2 a car, 3 a rim type; `amount` is
// the amount or the car's or rim type's number.
struct SpinTileInfo {
    int kind;
    std::int32_t amount;
    glm::vec4 colour;
};
inline constexpr std::size_t kSpinTileCount = 8;
// What a spin ticket costs.
inline constexpr std::int32_t kSpinTicketPrice = 300;
const std::array<SpinTileInfo, kSpinTileCount>& SpinTiles();

}  // namespace bd
