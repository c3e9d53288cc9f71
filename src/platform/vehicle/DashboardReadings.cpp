/*
 * Gives the player car's speed, looked up in the scene again at each reading.
 */
#include "platform/vehicle/DashboardReadings.h"

#include "platform/vehicle/VehicleLayer.h"

namespace bd {

float DashboardReadings::speedKmh() const { return DashboardSpeedKmh(scene()); }

void DashboardReadings::Describe(Describer& d) {
    // Calls the virtual speedKmh, so a subclass's own reading is the one described.
    d.Property("speed", [this] { return Value(static_cast<double>(speedKmh())); });
}

}  // namespace bd
