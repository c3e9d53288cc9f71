#pragma once

#include "platform/Scene.h"

namespace bd {

// The car reset of a driving scene: object "CarReset" (the Backspace key, the automatic reset
// of a car on its roof or under the ground), the "ResetButton" among the driving controls
// beside the camera and pause buttons, and the notice "CarResetNotice" each reset shows.
void AddCarReset(Scene& scene, GameObject* drivingControls);

}  // namespace bd
