#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <span>

namespace bd {

// A stretch of road seen from above: a rectangle on its surface.
struct RoadPatch {
    glm::vec3 centre{0.f};                   // the middle of its surface
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};  // its x and z run across and along the road
    glm::vec2 halfSize{0.f};                 // half its extent along its x and z
};

struct RoadSpot {
    glm::vec3 position{0.f};  // on the road's surface
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    const RoadPatch* patch = nullptr;
};

// The nearest point to `from` on any patch, kept `edge` metres inside the patch's sides (its
// middle when it is narrower), facing along the patch's longer side the way nearer to
// `heading`. None without patches.
std::optional<RoadSpot> NearestRoadSpot(std::span<const RoadPatch> patches, const glm::vec3& from,
                                        const glm::vec3& heading, float edge);

// The spot `metres` farther along its patch's length (back for a negative count), kept
// `edge` metres inside the patch's ends.
RoadSpot AlongRoad(const RoadSpot& spot, float metres, float edge);

}  // namespace bd
