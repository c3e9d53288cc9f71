#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace bd {

// What a judged parking level pays and how long it gives: the award for 0, 1, 2 and 3 hits,
// and the time limit (none when both parts are 0).
struct ParkingLevelRule {
    std::int32_t limitMinutes;
    std::int32_t limitSeconds;
    std::array<std::int32_t, 4> awards;
};

// One per parking level of the parking scene, by level index.
std::span<const ParkingLevelRule> ParkingLevelRules();
// One per city-parking level with a bay; the city leaves its drivers their time.
std::span<const ParkingLevelRule> CityParkingLevelRules();

}  // namespace bd
