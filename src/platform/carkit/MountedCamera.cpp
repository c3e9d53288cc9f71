#include "platform/carkit/MountedCamera.h"

#include "platform/Scene.h"
#include "platform/Transform.h"

namespace bd {

void MountedCamera::LateUpdate() {
    // Looked up every frame: the car may be replaced at any time.
    const GameObject* car = scene().FindWithTag("Player");
    if (!car) return;
    const glm::quat carRotation = car->WorldRotation();
    GameObject& self = gameObject();
    self.SetWorldPosition(car->WorldPosition() + carRotation * glm::vec3(0.f, height, forward));
    self.SetWorldRotation(carRotation * EulerDegrees(lookDown, 0.f, 0.f));
}

void MountedCamera::Describe(Describer& d) {
    d.Field("height", height);
    d.Field("forward", forward);
    d.Field("lookDown", lookDown);
}

}  // namespace bd
