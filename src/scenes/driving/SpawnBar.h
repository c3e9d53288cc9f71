#pragma once

#include "platform/Scene.h"

namespace bd {

// The free-driving scene's test bench (SpawnTest) and its bar in the second row of the top
// centre: a car to pick and respawn where the current one stands, the behaviour preset, the
// controller type and the mobile control scheme of the vehicle layer.
void AddSpawnTest(Scene& scene);

}  // namespace bd
