#pragma once

#include <string>
#include <string_view>

// The stored keys the city writes: the stage of each speed-camera point, the speed quests'
// count of passed cameras and the kilometres driven.
namespace bd::city_keys {

inline std::string SpeedCameraPoint(int point) { return "Point" + std::to_string(point); }
inline constexpr std::string_view kSpeedPointNum = "SpeedPointNum";
inline constexpr std::string_view kTraveledKilometers = "TraveledKilometers";

}  // namespace bd::city_keys
