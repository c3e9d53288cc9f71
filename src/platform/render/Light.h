#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace bd {

// A directional light (the sun) shining along its object's +Z.
class Light : public Component {
    BD_COMPONENT(Light)
  public:
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.5f;

    // The way the light travels, in world space (unit length).
    glm::vec3 Direction() const;

    void Describe(Describer& d) override;
};

}  // namespace bd
