#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "platform/physics/PhysicsTypes.h"

namespace bd {

class GameObject;
class Scene;

struct RaycastHit {
    GameObject* gameObject = nullptr;  // the object whose body was hit
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    float distance = 0.f;
};

namespace Physics {

// The closest body along the ray from `from` in `direction` within `maxDistance`, among
// bodies whose layer bit is in `layerMask`; triggers only when `hitTriggers`. None for a zero
// or invalid direction or distance.
std::optional<RaycastHit> Raycast(Scene& scene, const glm::vec3& from, const glm::vec3& direction,
                                  float maxDistance, std::uint32_t layerMask = kAllLayers,
                                  bool hitTriggers = false);

}  // namespace Physics
}  // namespace bd
