#include "content/CarCatalog.h"

#include <array>

namespace bd {
namespace {

constexpr DriveLayout F = DriveLayout::Front, R = DriveLayout::Rear, A = DriveLayout::All;

// clang-format off
constexpr std::array<CarInfo, kCatalogCarCount> kCars{{
    // name            price  pow acc han  colour                  mass  force  vmax  brake  grip  len   wid   hgt   wheel wbase drive
    {"Bay Pebble",         0,  1,  1,  2, {0.85f, 0.85f, 0.80f},  980, 3800, 150,  8500, 0.95f, 4.20f, 1.80f, 1.40f, 0.33f, 2.60f, F},
    {"Harbour Hatch",   1000,  2,  2,  2, {0.20f, 0.45f, 0.80f}, 1040, 4300, 160,  9000, 0.97f, 4.70f, 1.80f, 1.42f, 0.33f, 2.91f, F},
    {"Pier Runner",     2000,  2,  3,  3, {0.80f, 0.20f, 0.15f}, 1080, 4800, 170,  9500, 1.00f, 4.80f, 1.80f, 1.40f, 0.33f, 2.98f, F},
    {"Sandpiper",       3000,  3,  3,  4, {0.90f, 0.75f, 0.30f}, 1120, 5300, 180, 10000, 1.02f, 4.40f, 1.80f, 1.28f, 0.33f, 2.73f, F},
    {"Tern Coupe",      4000,  4,  4,  4, {0.95f, 0.95f, 0.95f}, 1160, 5900, 190, 10500, 1.05f, 4.50f, 1.95f, 1.15f, 0.32f, 2.79f, R},
    {"Tidewater",       5000,  4,  5,  5, {0.10f, 0.55f, 0.55f}, 1200, 6400, 200, 11000, 1.07f, 5.30f, 1.95f, 1.80f, 0.40f, 3.29f, F},
    {"Saltwind",        6000,  5,  5,  6, {0.55f, 0.60f, 0.65f}, 1240, 7000, 210, 11500, 1.10f, 5.00f, 1.95f, 2.00f, 0.36f, 3.10f, R},
    {"Breakwater R",    8000,  6,  6,  6, {0.10f, 0.10f, 0.12f}, 1280, 7700, 225, 12000, 1.13f, 4.60f, 1.90f, 1.70f, 0.38f, 2.85f, R},
    {"Lighthouse GT",  10000,  7,  6,  7, {0.95f, 0.45f, 0.05f}, 1320, 8400, 240, 12500, 1.16f, 3.50f, 1.65f, 1.50f, 0.29f, 2.38f, R},
    {"Squall",         12000,  7,  7,  7, {0.35f, 0.25f, 0.60f}, 1340, 8900, 250, 13000, 1.18f, 4.90f, 1.90f, 1.30f, 0.33f, 3.04f, R},
    {"Rip Current",    14000,  8,  7,  8, {0.00f, 0.35f, 0.75f}, 1360, 9400, 260, 13500, 1.21f, 4.00f, 1.80f, 1.15f, 0.31f, 2.48f, A},
    {"Gale Force",     16000,  8,  8,  8, {0.75f, 0.80f, 0.10f}, 1380, 9900, 270, 14000, 1.24f, 4.00f, 1.80f, 1.45f, 0.34f, 2.48f, R},
    {"Undertow",       20000,  9,  8,  8, {0.05f, 0.30f, 0.15f}, 1400, 10500, 280, 14500, 1.27f, 5.80f, 1.90f, 1.40f, 0.33f, 3.83f, A},
    {"Maelstrom",      30000,  9,  9,  9, {0.60f, 0.05f, 0.10f}, 1430, 11100, 295, 15000, 1.31f, 4.50f, 1.80f, 1.75f, 0.33f, 2.79f, R},
    {"Thunderhead",    40000, 10,  9,  9, {0.25f, 0.25f, 0.30f}, 1460, 11700, 310, 15500, 1.35f, 4.60f, 2.00f, 1.10f, 0.33f, 2.85f, A},
    {"Abyss",          50000, 10, 10, 10, {0.02f, 0.05f, 0.20f}, 1500, 12400, 325, 16000, 1.40f, 5.60f, 2.10f, 2.30f, 0.45f, 3.36f, A},
}};
// clang-format on

constexpr bool RatingsInRange() {
    for (const CarInfo& c : kCars)
        for (std::int32_t r : {c.power, c.acceleration, c.handling})
            if (r < 1 || r > 10) return false;
    return true;
}

// A dearer car is never weaker, slower or less grippy than a cheaper one.
constexpr bool RisesWithPrice() {
    for (std::size_t i = 1; i < kCars.size(); ++i) {
        const CarInfo& a = kCars[i - 1];
        const CarInfo& b = kCars[i];
        if (b.price <= a.price || b.power < a.power || b.acceleration < a.acceleration ||
            b.handling < a.handling || b.engineForceN <= a.engineForceN ||
            b.maxSpeedKmh <= a.maxSpeedKmh || b.grip <= a.grip)
            return false;
    }
    return true;
}

static_assert(RatingsInRange(), "car ratings run from 1 to 10");
static_assert(RisesWithPrice(), "cars get better as they get dearer");

}  // namespace

const CarInfo* FindCar(int number) {
    if (number < 0 || number >= kCatalogCarCount) return nullptr;
    return &kCars[static_cast<std::size_t>(number)];
}

std::span<const CarInfo> AllCars() { return kCars; }

}  // namespace bd
