#pragma once

#include "platform/physics/Collider.h"

namespace bd {

// A capsule collider standing along the object's local Y axis; `height` is the full height,
// caps included.
class CapsuleCollider : public Collider {
    BD_COMPONENT(CapsuleCollider)
  public:
    float radius = 0.5f;
    float height = 2.f;

    ColliderDesc Shape(const glm::vec3& scale) const override;
    void Describe(Describer& d) override;
};

}  // namespace bd
