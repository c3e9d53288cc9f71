#pragma once

#include "platform/Scene.h"

namespace bd {

// The level results of each driving scene, added to what its builder made. Each is called
// by one line of the scene's builder, before the pause menu, so that a pause lies on top.

// The parking scene: a judge on each level group's "Manager", hit items on the groups'
// obstacles and parked cars, the objective read-out, the result panels and the wallet.
void AddParkingResults(Scene& scene);
// The city: judges for its parking levels, and the parkour courses' start lines, clock and
// finishes.
void AddCityResults(Scene& scene);
// The free-driving area: a mission point and cash points.
void AddFreeDriveMarks(Scene& scene);

}  // namespace bd
