#pragma once

#include <cstdint>

namespace bd {

class ProgressStore;

// Car ownership, for the garage and the shop alike: car n is owned exactly when "Car" + n holds 3,
// and "CarsOpenedNum" counts owned cars for the quests.

// A negative number is never owned.
bool IsCarOwned(const ProgressStore& store, std::int32_t car);
// Marks car n owned ("Car" + n = 3). Owning a car twice changes nothing.
void OwnCar(ProgressStore& store, std::int32_t car);
// Adds one to "CarsOpenedNum" (stopping at the top of the range) and returns the new count.
std::int32_t CountOpenedCar(ProgressStore& store);
// The first start of the garage: car 0 owned, one car counted, the ambient sound on. Runs once
// ("FirstRun" = 3 after).
void OwnFirstCar(ProgressStore& store);

}  // namespace bd
