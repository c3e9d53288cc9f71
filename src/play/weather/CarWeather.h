#pragma once

#include "platform/Scene.h"

namespace bd {

// What the weather does to every car: a headlight beam that is lit at night (a NightLamp
// between its headlights) and tyres that hold less on a wet road (WetTyres).
void AddCarWeather(Scene& scene, GameObject& car, int number);

}  // namespace bd
