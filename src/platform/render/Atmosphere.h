#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace bd {

// The look of a scene's sky and air: the colour behind everything, the light that comes from
// the sky and the ground on every surface, and how thick the fog is. A scene without one gets
// the renderer's clear day.
class Atmosphere : public Component {
    BD_COMPONENT(Atmosphere)
  public:
    glm::vec3 skyColor{0.55f, 0.72f, 0.92f};       // display values
    glm::vec3 ambientSky{0.32f, 0.38f, 0.48f};     // linear
    glm::vec3 ambientGround{0.16f, 0.14f, 0.12f};  // linear
    float fogDensity = 0.004f;                     // exponential, towards the sky colour

    void Describe(Describer& d) override;
};

}  // namespace bd
