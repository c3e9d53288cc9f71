/*
 * Finds places on flat road rectangles. NearestRoadSpot carries the point into each patch's own
 * frame, clamps it there, carries it back and keeps the closest result; AlongRoad slides a found
 * spot along its facing and clamps it again the same way. A spot points into the caller's patches,
 * so they have to outlive any spot passed to AlongRoad.
 */
#include "play/reset/RoadSpot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bd {
namespace {

float Inside(float v, float half, float edge) {
    // With half 5 and edge 3 the value stays within -2 to 2; a half below the edge leaves no room
    // and gives the middle, 0.
    const float room = std::max(0.f, half - edge);
    return std::clamp(v, -room, room);
}

// A point of the patch's own frame moved onto its surface, `edge` in from its sides.
glm::vec3 OnPatch(const RoadPatch& p, const glm::vec3& local, float edge) {
    return {Inside(local.x, p.halfSize.x, edge), 0.f, Inside(local.z, p.halfSize.y, edge)};
}

// Along the patch's longer side, in its own frame.
glm::vec3 LengthAxis(const RoadPatch& p) {
    return p.halfSize.y >= p.halfSize.x ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
}

}  // namespace

std::optional<RoadSpot> NearestRoadSpot(std::span<const RoadPatch> patches, const glm::vec3& from,
                                        const glm::vec3& heading, float edge) {
    std::optional<RoadSpot> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const RoadPatch& p : patches) {
        const glm::vec3 local = glm::inverse(p.rotation) * (from - p.centre);
        const glm::vec3 world = p.centre + p.rotation * OnPatch(p, local, edge);
        const float d = glm::distance(world, from);
        if (d >= bestDistance) continue;
        bestDistance = d;
        glm::vec3 along = p.rotation * LengthAxis(p);
        // Only the horizontal parts are compared; a heading exactly across the road keeps the
        // axis's own direction.
        if (glm::dot(glm::vec2(along.x, along.z), glm::vec2(heading.x, heading.z)) < 0.f)
            along = -along;
        // Yaw 0 faces +z, so an axis of (1, 0, 0) gives 90 degrees. Only the yaw is kept, which
        // leaves the spot upright on a sloped patch.
        const float yaw = std::atan2(along.x, along.z);
        best = RoadSpot{world, glm::angleAxis(yaw, glm::vec3(0, 1, 0)), &p};
    }
    return best;
}

RoadSpot AlongRoad(const RoadSpot& spot, float metres, float edge) {
    if (!spot.patch) return spot;
    const RoadPatch& p = *spot.patch;
    const glm::vec3 forward = spot.rotation * glm::vec3(0, 0, 1);
    const glm::vec3 local =
        glm::inverse(p.rotation) * (spot.position + forward * metres - p.centre);
    RoadSpot out = spot;
    out.position = p.centre + p.rotation * OnPatch(p, local, edge);
    return out;
}

}  // namespace bd
