#pragma once

#include <cstdint>
#include <span>

#include "platform/physics/VehicleParams.h"

namespace bd {

struct CarColour {
    float r, g, b;
};

// Everything the game knows about one car: what the garage shows and charges, and the numbers
// the vehicle physics builds the car from. Its size is the size of its drawn body
// (CarBodyShapes in content/CarBodies), which the car's colliders are fitted to.
struct CarInfo {
    const char* name;
    std::int32_t price;  // money price in the garage; the shop's money price for cars 1 to 15
    std::int32_t power, acceleration, handling;  // ratings 1 to 10
    CarColour colour;                            // body colour, 0 to 1 per channel
    float massKg;
    float engineForceN;  // at the driven wheels from standstill, full throttle
    float maxSpeedKmh;
    float brakeForceN;  // all wheels together
    float grip;         // tyre friction coefficient
    DriveLayout drive;  // which wheels the engine turns
};

inline constexpr int kCatalogCarCount = 16;

// The car with that number, or null when the game has no such car.
const CarInfo* FindCar(int number);
// All cars in car-number order.
std::span<const CarInfo> AllCars();

}  // namespace bd
