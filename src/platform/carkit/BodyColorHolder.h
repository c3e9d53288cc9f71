#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace bd {

// The car-game kit's body-colour component: holds the material a car's body is painted with.
// Painting changes that material itself, so every part drawn with it takes the new colour.
class BodyColorHolder : public Component {
    BD_COMPONENT(BodyColorHolder)
  public:
    std::shared_ptr<Material> material;

    void SetColor(glm::vec4 colour);
    glm::vec4 Color() const;
    void Describe(Describer& d) override;
};

}  // namespace bd
