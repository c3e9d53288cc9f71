#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bd {

glm::mat4 Transform::Matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), position) * glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

glm::quat EulerDegrees(float x, float y, float z) {
    // Yaw, then pitch, then roll, the order a driving game's cameras and spawns expect.
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

}  // namespace bd
