#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bd {

// Local placement of an object relative to its parent.
struct Transform {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};

    glm::mat4 Matrix() const;
    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }
};

// Euler angles in degrees (pitch about X, yaw about Y, roll about Z) as a rotation.
glm::quat EulerDegrees(float x, float y, float z);

}  // namespace bd
