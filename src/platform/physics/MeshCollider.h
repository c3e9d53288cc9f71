#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace bd {

// A static triangle mesh (streets, ramps, buildings): positions in the object's frame and
// three indices per triangle. It never moves under forces, even on an object with a
// Rigidbody; the mesh is read when its body is made.
class MeshCollider : public Collider {
    BD_COMPONENT(MeshCollider)
  public:
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;

    ColliderDesc Shape(const glm::vec3& scale) const override;
    void Describe(Describer& d) override;
};

}  // namespace bd
