#include "content/LevelRewards.h"

#include "content/LevelLayouts.h"

namespace bd {
namespace {

// Awards rise with the level and fall with each hit; a new player who parks the first five
// levels cleanly can buy the first car for sale (1,000 $). Harder levels get more time.
// clang-format off
constexpr ParkingLevelRule kParking[] = {
    // min  sec   0 hits  1 hit  2 hits  3 hits
    {0, 59, {160, 105,  55, 0}},
    {0, 59, {190, 125,  65, 0}},
    {0, 59, {220, 145,  75, 0}},
    {0, 59, {250, 165,  85, 0}},
    {1, 15, {280, 185,  95, 0}},
    {1, 15, {310, 205, 105, 0}},
    {1, 15, {340, 225, 115, 0}},
    {1, 15, {370, 245, 125, 0}},
    {1, 30, {400, 265, 135, 0}},
    {1, 30, {430, 285, 145, 0}},
    {1, 30, {460, 305, 155, 0}},
    {1, 30, {490, 325, 165, 0}},
    {1, 45, {520, 345, 175, 0}},
    {1, 45, {550, 365, 185, 0}},
    {1, 45, {580, 385, 195, 0}},
    {1, 45, {610, 405, 205, 0}},
    {2,  0, {640, 425, 215, 0}},
    {2,  0, {670, 445, 225, 0}},
    {2,  0, {700, 465, 235, 0}},
    {2,  0, {730, 485, 245, 0}},
};

constexpr ParkingLevelRule kCityParking[] = {
    {0, 0, {200, 130,  65, 0}},
    {0, 0, {230, 150,  75, 0}},
    {0, 0, {260, 170,  85, 0}},
    {0, 0, {290, 190,  95, 0}},
    {0, 0, {320, 210, 105, 0}},
    {0, 0, {350, 230, 115, 0}},
    {0, 0, {380, 250, 125, 0}},
    {0, 0, {410, 270, 135, 0}},
    {0, 0, {440, 290, 145, 0}},
    {0, 0, {470, 310, 155, 0}},
    {0, 0, {500, 330, 165, 0}},
    {0, 0, {530, 350, 175, 0}},
};
// clang-format on

constexpr bool Sound(std::span<const ParkingLevelRule> rules) {
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const auto& a = rules[i].awards;
        if (!(a[0] > a[1] && a[1] > a[2] && a[2] > a[3] && a[3] >= 0)) return false;
        if (i > 0 && a[0] <= rules[i - 1].awards[0]) return false;
        if (rules[i].limitSeconds < 0 || rules[i].limitSeconds > 59) return false;
    }
    return true;
}

static_assert(std::size(kParking) == kParkingLevelCount);
static_assert(std::size(kCityParking) == kCityParkingLevelCount - 1, "all but the drift area");
static_assert(Sound(kParking) && Sound(kCityParking),
              "awards fall with hits and rise with the level; seconds run 0 to 59");

}  // namespace

std::span<const ParkingLevelRule> ParkingLevelRules() { return kParking; }
std::span<const ParkingLevelRule> CityParkingLevelRules() { return kCityParking; }

}  // namespace bd
