/*
 * Places and aims a lamp by its object's world transform, read afresh at each call, and describes
 * its settings.
 */
#include "platform/render/LocalLight.h"

#include "platform/GameObject.h"

namespace bd {

glm::vec3 LocalLight::Position() const { return gameObject().WorldPosition(); }

glm::vec3 LocalLight::Direction() const {
    // Normalized because a rotation slightly off unit length would scale the axis.
    return glm::normalize(gameObject().WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f));
}

void LocalLight::Describe(Describer& d) {
    d.Field("intensity", intensity);
    d.Field("range", range);
    d.Field("spotAngle", spotAngle);
    d.Field("colorR", color.r);
    d.Field("colorG", color.g);
    d.Field("colorB", color.b);
}

}  // namespace bd
