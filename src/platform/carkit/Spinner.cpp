/*
 * Turns an object by an angle scaled to the frame time, so its speed does not depend on the frame
 * rate.
 */
#include "platform/carkit/Spinner.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace bd {

void Spinner::Update() {
    if (!std::isfinite(degreesPerSecond)) return;
    const float turn = glm::radians(degreesPerSecond * static_cast<float>(time().deltaTime));
    Transform& t = gameObject().transform;
    // Normalizing each step keeps rounding errors from building up in the quaternion.
    t.rotation = glm::normalize(glm::angleAxis(turn, glm::vec3(0.f, 1.f, 0.f)) * t.rotation);
}

void Spinner::Describe(Describer& d) { d.Field("degreesPerSecond", degreesPerSecond); }

}  // namespace bd
