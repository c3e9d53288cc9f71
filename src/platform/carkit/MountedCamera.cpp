/*
 * Places the camera at a fixed offset in the frame of the tagged car, after looking the car up
 * again if it is gone or inactive.
 */
#include "platform/carkit/MountedCamera.h"

#include "platform/Scene.h"
#include "platform/Transform.h"

namespace bd {

void MountedCamera::LateUpdate() {
    if (!car_ || !car_->activeInHierarchy()) car_.Reset(scene().FindWithTag("Player"));
    const GameObject* car = car_.get();
    if (!car) return;
    const glm::quat carRotation = car->WorldRotation();
    GameObject& self = gameObject();
    // The offset is turned by the car's rotation, so on a car rolled onto its side `height` points
    // sideways.
    self.SetWorldPosition(car->WorldPosition() + carRotation * glm::vec3(0.f, height, forward));
    // The car's rotation stands on the left, so the tilt is made about the car's own axis, not the
    // world's.
    self.SetWorldRotation(carRotation * EulerDegrees(lookDown, 0.f, 0.f));
}

void MountedCamera::Describe(Describer& d) {
    d.Field("height", height);
    d.Field("forward", forward);
    d.Field("lookDown", lookDown);
}

}  // namespace bd
