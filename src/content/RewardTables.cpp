#include "content/RewardTables.h"

#include "content/CarCatalog.h"
#include "content/Customisation.h"

namespace bd {
namespace {

constexpr glm::vec4 kMoney{0.93f, 0.66f, 0.14f, 1.f};
constexpr glm::vec4 kMoreMoney{0.86f, 0.42f, 0.12f, 1.f};
constexpr glm::vec4 kTicket{0.55f, 0.24f, 0.70f, 1.f};
constexpr glm::vec4 kCar{0.13f, 0.45f, 0.80f, 1.f};
constexpr glm::vec4 kRim{0.22f, 0.58f, 0.42f, 1.f};

// clang-format off
// A spin comes to rest on tiles 4 and 6 twice as often as on tiles 0, 1, 3 and 7, and never
// on tiles 2 and 5, so those two repeat prizes that can be won elsewhere on the strip.
constexpr std::array<SpinTileInfo, kSpinTileCount> kSpinTiles{{
    // kind amount colour
    {2,    2,    kCar},        // car 2, or its price when it is owned already
    {1,    1,    kTicket},
    {0,    250,  kMoney},
    {3,    2,    kRim},        // rim type 2 on the shown car
    {0,    100,  kMoney},
    {1,    1,    kTicket},
    {0,    250,  kMoney},
    {0,    1000, kMoreMoney},
}};
// clang-format on

constexpr bool EveryKindOnce() {
    bool seen[4] = {};
    for (const SpinTileInfo& t : kSpinTiles) {
        if (t.kind < 0 || t.kind > 3) return false;
        seen[t.kind] = true;
    }
    return seen[0] && seen[1] && seen[2] && seen[3];
}
static_assert(EveryKindOnce(), "the wheel shows all four kinds of prize");

constexpr bool CarsExist() {
    for (const SpinTileInfo& t : kSpinTiles)
        if (t.kind == 2 && (t.amount < 1 || t.amount >= kCatalogCarCount)) return false;
    return true;
}
static_assert(CarsExist(), "a car prize names a car of the catalogue other than the first");

constexpr bool RimsExist() {
    for (const SpinTileInfo& t : kSpinTiles)
        if (t.kind == 3 && (t.amount < 1 || t.amount >= static_cast<int>(kRimPrices.size())))
            return false;
    return true;
}
static_assert(RimsExist(), "a rim prize names a rim type of the rims panel other than the first");

}  // namespace

std::vector<RewardPrize> DailyRewardPrizes() {
    return {{"COINS", 100, "coin"}, {"COINS", 250, "coin"},  {"COINS", 400, "coin"},
            {"COINS", 600, "coin"}, {"COINS", 800, "coin"},  {"COINS", 1200, "coin"},
            {"COINS", 2500, "coin"}};
}

std::vector<TimedRewardInfo> TimedRewardTable() {
    return {{"Quick gift", {{"COINS", 500, "coin"}, 15 * 60}},
            {"Hourly gift", {{"CUPS", 3, "cup"}, 60 * 60}},
            {"Big gift", {{"COINS", 2000, "coin"}, 4 * 60 * 60}}};
}

const std::array<SpinTileInfo, kSpinTileCount>& SpinTiles() { return kSpinTiles; }

}  // namespace bd
