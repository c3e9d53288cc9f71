#pragma once

#include "platform/physics/Collider.h"

namespace bd {

// A sphere collider; the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
    BD_COMPONENT(SphereCollider)
  public:
    float radius = 0.5f;

    ColliderDesc Shape(const glm::vec3& scale) const override;
    void Describe(Describer& d) override;
};

}  // namespace bd
