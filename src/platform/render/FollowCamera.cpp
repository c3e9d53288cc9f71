#include "platform/render/FollowCamera.h"

#include <cmath>
#include <numbers>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace bd {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// An angle brought into -pi..pi, so easing takes the short way round.
float Wrapped(float a) { return a - 2.0f * kPi * std::floor((a + kPi) / (2.0f * kPi)); }

float Ease(float rate, float dt) { return rate > 0.0f ? 1.0f - std::exp(-rate * dt) : 1.0f; }

}  // namespace

void FollowCamera::LateUpdate() {
    // Looked up every frame: the car may be replaced or destroyed at any time.
    const GameObject* player = scene().FindWithTag("Player");
    if (!player) return;
    const glm::vec3 carPos = player->WorldPosition();
    glm::vec3 heading = player->WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    heading.y = 0.0f;
    // A car standing on its nose or its tail keeps the heading it had.
    const bool level = glm::length(heading) > 1e-3f;
    const float yaw = level ? std::atan2(heading.x, heading.z) : yaw_;

    if (!placed_ || glm::distance(carPos, last_) > jumpDistance) {
        yaw_ = yaw;
        y_ = carPos.y;
    } else {
        const float dt = static_cast<float>(time().deltaTime);
        yaw_ = Wrapped(yaw_ + Wrapped(yaw - yaw_) * Ease(smoothing, dt));
        y_ += (carPos.y - y_) * Ease(heightSmoothing, dt);
    }
    placed_ = true;
    last_ = carPos;

    const glm::vec3 behind{std::sin(yaw_), 0.0f, std::cos(yaw_)};
    const glm::vec3 followed{carPos.x, y_, carPos.z};
    const glm::vec3 pos = followed - behind * distance + glm::vec3(0.0f, height, 0.0f);
    GameObject& self = gameObject();
    self.SetWorldPosition(pos);
    self.SetWorldRotation(LookRotation(followed + glm::vec3(0.0f, lookHeight, 0.0f) - pos));
}

void FollowCamera::Describe(Describer& d) {
    d.Field("distance", distance);
    d.Field("height", height);
    d.Field("lookHeight", lookHeight);
    d.Field("smoothing", smoothing);
    d.Field("heightSmoothing", heightSmoothing);
    d.Field("jumpDistance", jumpDistance);
}

}  // namespace bd
