#pragma once

#include "platform/physics/Collider.h"

namespace bd {

// A box collider: `size` is the full edge length along each local axis.
class BoxCollider : public Collider {
    BD_COMPONENT(BoxCollider)
  public:
    glm::vec3 size{1.f};

    ColliderDesc Shape(const glm::vec3& scale) const override;
    void Describe(Describer& d) override;
};

}  // namespace bd
