#include "platform/render/FollowCamera.h"

#include <cmath>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace bd {

void FollowCamera::LateUpdate() {
    // Looked up every frame: the car may be replaced or destroyed at any time.
    const GameObject* player = scene().FindWithTag("Player");
    if (!player) return;
    const glm::vec3 carPos = player->WorldPosition();
    glm::vec3 heading = player->WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    heading.y = 0.0f;
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
    const glm::vec3 goal = carPos - heading * distance + glm::vec3(0.0f, height, 0.0f);

    GameObject& self = gameObject();
    glm::vec3 pos = goal;
    if (placed_ && smoothing > 0.0f) {
        const float t = 1.0f - std::exp(-smoothing * static_cast<float>(time().deltaTime));
        pos = glm::mix(self.WorldPosition(), goal, t);
    }
    placed_ = true;
    self.SetWorldPosition(pos);
    self.SetWorldRotation(LookRotation(carPos + glm::vec3(0.0f, lookHeight, 0.0f) - pos));
}

void FollowCamera::Describe(Describer& d) {
    d.Field("distance", distance);
    d.Field("height", height);
    d.Field("lookHeight", lookHeight);
    d.Field("smoothing", smoothing);
}

}  // namespace bd
