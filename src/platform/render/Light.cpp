/*
 * Takes the sun's direction from its object's rotation and describes its brightness and colour.
 */
#include "platform/render/Light.h"

#include "platform/GameObject.h"

namespace bd {

glm::vec3 Light::Direction() const {
    // Normalized because a rotation slightly off unit length would scale the axis.
    return glm::normalize(gameObject().WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f));
}

void Light::Describe(Describer& d) {
    d.Field("intensity", intensity);
    d.Field("colorR", color.r);
    d.Field("colorG", color.g);
    d.Field("colorB", color.b);
}

}  // namespace bd
