/*
 * Checks a ray given as direction and distance, casts it in the scene's physics world as a
 * segment, and hands back the hit with its owner as a GameObject.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"

namespace bd::Physics {

std::optional<RaycastHit> Raycast(Scene& scene, const glm::vec3& from, const glm::vec3& direction,
                                  float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN, and one bad coordinate of `from` spoils the sum.
    if (!(length > 0.f) || !std::isfinite(length) || !(maxDistance > 0.f) ||
        !std::isfinite(maxDistance) || !std::isfinite(from.x + from.y + from.z))
        return std::nullopt;
    // Direction (0, 0, 2) with distance 10 ends 10 units away, not 20.
    auto hit = scene.physics().world().Raycast(from, from + direction / length * maxDistance,
                                               layerMask, hitTriggers);
    if (!hit) return std::nullopt;
    RaycastHit out;
    out.gameObject = static_cast<GameObject*>(hit->user);
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->distance;
    return out;
}

}  // namespace bd::Physics
