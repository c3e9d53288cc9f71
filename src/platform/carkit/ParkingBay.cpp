/*
 * Keeps a count of tagged cars from trigger enter and exit events.
 */
#include "platform/carkit/ParkingBay.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace bd {

void ParkingBay::OnTriggerEnter(GameObject& other) {
    // carsInside is a public field and may hold a negative number; entering from -2 still gives 1,
    // and leaving at 0 stays at 0.
    if (other.tag == playerTag) carsInside = std::max(0, carsInside) + 1;
}

void ParkingBay::OnTriggerExit(GameObject& other) {
    if (other.tag == playerTag) carsInside = std::max(0, carsInside - 1);
}

void ParkingBay::Describe(Describer& d) {
    d.Field("playerTag", playerTag);
    d.Field("carsInside", carsInside);
}

}  // namespace bd
