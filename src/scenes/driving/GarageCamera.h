#pragma once

#include "platform/Scene.h"

namespace bd {

// The garage's camera rig on its main camera: left alone, the camera turns slowly round the
// car on the stand (CameraRotate); holding the free space around the car and dragging turns it
// like a turntable (CameraMove with `isGarage`, the pad "GarageTurnPad"). Call it right after
// the camera is made, before the garage's screens, which then lie over the pad.
void AddGarageCamera(Scene& scene, GameObject& camera);

}  // namespace bd
