/*
 * Angle and rotation helpers without state, which treat +z as forward and a downward look as
 * positive pitch.
 */
#include "play/cameras/OrbitAngles.h"

#include <algorithm>
#include <cmath>

namespace bd {
namespace {

float OneTurn(float degrees) {
    // fmod keeps the sign, so -15 stays -15 and needs a turn added to give 345.
    float d = std::fmod(degrees, 360.f);
    return d < 0.f ? d + 360.f : d;
}

}  // namespace

float ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return std::clamp(angle, std::min(min, max), std::max(min, max));
}

glm::vec2 HeadingAndPitch(const glm::quat& rotation) {
    glm::vec3 f = rotation * glm::vec3(0.f, 0.f, 1.f);
    float heading = glm::degrees(std::atan2(f.x, f.z));
    float pitch = glm::degrees(std::asin(std::clamp(-f.y, -1.f, 1.f)));
    return {OneTurn(heading), OneTurn(pitch)};
}

glm::quat NormalisedLerp(const glm::quat& a, const glm::quat& b, float t) {
    t = std::isfinite(t) ? std::clamp(t, 0.f, 1.f) : 0.f;
    // A quaternion and its negative are the same rotation; flipping one avoids the long way round.
    glm::quat to = glm::dot(a, b) < 0.f ? -b : b;
    glm::quat q = a * (1.f - t) + to * t;
    float len = glm::length(q);
    return len > 1e-6f ? q / len : b;
}

}  // namespace bd
