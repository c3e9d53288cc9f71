#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace bd {

glm::mat4 ViewFromWorld(const glm::mat4& world) {
    glm::vec3 eye(world[3]);
    glm::vec3 forward = glm::normalize(glm::vec3(world[2]));
    glm::vec3 up = glm::normalize(glm::vec3(world[1]));
    // The world keeps +X to the right of +Z (steering right turns towards +X), the opposite
    // hand of a look-at view, so the view's X is mirrored.
    return glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)) *
           glm::lookAt(eye, eye + forward, up);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    float len = glm::length(forward);
    if (!(len > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f)
        r = glm::cross(glm::vec3(0.0f, 0.0f, -1.0f), f);  // straight up or down
    r = glm::normalize(r);
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

glm::mat4 Camera::ViewMatrix() const { return ViewFromWorld(gameObject().WorldMatrix()); }

void Camera::Describe(Describer& d) {
    d.Field("fieldOfView", fieldOfView);
    d.Field("nearClip", nearClip);
    d.Field("farClip", farClip);
    d.Field("aspect", aspect);
    d.Field("rectX", rect.x);
    d.Field("rectY", rect.y);
    d.Field("rectWidth", rect.z);
    d.Field("rectHeight", rect.w);
    d.Field("depth", depth);
}

}  // namespace bd
