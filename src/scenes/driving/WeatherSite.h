#pragma once

#include "platform/Scene.h"

namespace bd {

// The garage's choice of weather and time of day in a driving scene: object "DrivingWeather"
// (its sky, its sun, the rain, the wet roads and ground).
void AddDrivingWeather(Scene& scene);

}  // namespace bd
