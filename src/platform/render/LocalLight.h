#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace bd {

// A lamp that lights what stands near it: all round (a point light), or in a cone along its
// object's +Z (a spot, such as a car's headlights). Light falls off smoothly to nothing at
// `range` metres. The renderer lights each view with the few lamps nearest its camera.
class LocalLight : public Component {
    BD_COMPONENT(LocalLight)
  public:
    glm::vec3 color{1.0f, 0.9f, 0.75f};
    float intensity = 2.0f;
    float range = 20.0f;         // metres
    float spotAngle = 0.0f;      // the cone's full angle in degrees; 0 = all round
    float spotSoftness = 0.25f;  // share of the cone's edge over which the light fades

    glm::vec3 Position() const;
    glm::vec3 Direction() const;  // +Z of the object in world space (unit length)

    void Describe(Describer& d) override;
};

}  // namespace bd
