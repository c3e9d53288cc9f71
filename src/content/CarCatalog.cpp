/*
 * Holds the car table as compile-time data and gives read-only access to it. A car's number is its
 * row, counted from 0, so moving a row renumbers cars and parts them from their shapes in
 * CarBodies.cpp. Two checks run over the table while compiling, and a row that breaks their rules
 * stops the build.
 */
#include "content/CarCatalog.h"

#include <array>

namespace bd {
namespace {

constexpr DriveLayout F = DriveLayout::Front, R = DriveLayout::Rear, A = DriveLayout::All;

// clang-format off
constexpr std::array<CarInfo, kCatalogCarCount> kCars{{
    // name            price  pow acc han  colour                  mass  force  vmax  brake  grip  drive
    {"Bay Pebble",         0,  1,  1,  2, {0.85f, 0.85f, 0.80f},  980, 3800, 150,  8500, 0.95f, F},
    {"Harbour Hatch",   1000,  2,  2,  2, {0.20f, 0.45f, 0.80f}, 1040, 4300, 160,  9000, 0.97f, F},
    {"Pier Runner",     2000,  2,  3,  3, {0.80f, 0.20f, 0.15f}, 1080, 4800, 170,  9500, 1.00f, F},
    {"Sandpiper",       3000,  3,  3,  4, {0.90f, 0.75f, 0.30f}, 1120, 5300, 180, 10000, 1.02f, F},
    {"Tern Coupe",      4000,  4,  4,  4, {0.95f, 0.95f, 0.95f}, 1160, 5900, 190, 10500, 1.05f, R},
    {"Tidewater",       5000,  4,  5,  5, {0.10f, 0.55f, 0.55f}, 1200, 6400, 200, 11000, 1.07f, F},
    {"Saltwind",        6000,  5,  5,  6, {0.55f, 0.60f, 0.65f}, 1240, 7000, 210, 11500, 1.10f, R},
    {"Breakwater R",    8000,  6,  6,  6, {0.10f, 0.10f, 0.12f}, 1280, 7700, 225, 12000, 1.13f, R},
    {"Lighthouse GT",  10000,  7,  6,  7, {0.95f, 0.45f, 0.05f}, 1320, 8400, 240, 12500, 1.16f, R},
    {"Squall",         12000,  7,  7,  7, {0.35f, 0.25f, 0.60f}, 1340, 8900, 250, 13000, 1.18f, R},
    {"Rip Current",    14000,  8,  7,  8, {0.00f, 0.35f, 0.75f}, 1360, 9400, 260, 13500, 1.21f, A},
    {"Gale Force",     16000,  8,  8,  8, {0.75f, 0.80f, 0.10f}, 1380, 9900, 270, 14000, 1.24f, R},
    {"Undertow",       20000,  9,  8,  8, {0.05f, 0.30f, 0.15f}, 1400, 10500, 280, 14500, 1.27f, A},
    {"Maelstrom",      30000,  9,  9,  9, {0.60f, 0.05f, 0.10f}, 1430, 11100, 295, 15000, 1.31f, R},
    {"Thunderhead",    40000, 10,  9,  9, {0.25f, 0.25f, 0.30f}, 1460, 11700, 310, 15500, 1.35f, A},
    {"Abyss",          50000, 10, 10, 10, {0.02f, 0.05f, 0.20f}, 1500, 12400, 325, 16000, 1.40f, A},
}};
// clang-format on

constexpr bool RatingsInRange() {
    // Also catches a missing row: the array would fill it with zeros, and a rating of 0 is out of
    // range.
    for (const CarInfo& c : kCars)
        for (std::int32_t r : {c.power, c.acceleration, c.handling})
            if (r < 1 || r > 10) return false;
    return true;
}

// A dearer car is never weaker, slower or less grippy than a cheaper one.
constexpr bool RisesWithPrice() {
    // Comparing neighbours is enough, as the order carries through the whole table. Price, engine
    // force, top speed and grip must rise strictly, while ratings may tie: Tern Coupe and
    // Tidewater both have power 4. Mass, brakes and drive are not compared.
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
    // Tested before the cast, which would turn -1 into a huge index. The last valid number is 15.
    if (number < 0 || number >= kCatalogCarCount) return nullptr;
    return &kCars[static_cast<std::size_t>(number)];
}

// A view of the table itself, not a copy; it stays valid for the whole run.
std::span<const CarInfo> AllCars() { return kCars; }

}  // namespace bd
