#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bd {

// What both orbit cameras share: an angle brought into one turn (-360 adds a turn, +360
// takes one off) and then clamped to [min, max].
float ClampAngle(float angle, float min, float max);

// The heading (about the vertical axis) and the pitch (about the sideways axis) of a
// rotation, in degrees from 0 to 360, as EulerDegrees builds them.
glm::vec2 HeadingAndPitch(const glm::quat& rotation);

// Interpolates from `a` to `b` along the shorter way and normalises the result; `t` is
// clamped to 0..1.
glm::quat NormalisedLerp(const glm::quat& a, const glm::quat& b, float t);

}  // namespace bd
