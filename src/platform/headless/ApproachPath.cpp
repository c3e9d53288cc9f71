#include "platform/headless/ApproachPath.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/PlayerVehicle.h"

namespace bd {
namespace {

constexpr float kSideMargin = 0.35f;  // m kept clear beside the car's path
constexpr float kGroundTop = 0.1f;    // pieces no higher than this are driven over
constexpr float kCarTop = 2.5f;       // pieces wholly above this are driven under
constexpr int kDirections = 16;

struct Box2 {
    glm::vec2 min, max;
};

// A rectangle along `axis` from `from` to `to` (distances from `origin`), `halfWidth` wide.
struct Strip {
    glm::vec2 origin, axis;
    float from, to, halfWidth;
};

// Separating axes of an axis-aligned box and a turned rectangle: both boxes' own axes.
bool Overlap(const Strip& s, const Box2& b) {
    const glm::vec2 side(-s.axis.y, s.axis.x);
    const glm::vec2 centre = s.origin + s.axis * ((s.from + s.to) * 0.5f);
    const float halfLength = (s.to - s.from) * 0.5f;
    const glm::vec2 corners[4] = {centre + s.axis * halfLength + side * s.halfWidth,
                                  centre + s.axis * halfLength - side * s.halfWidth,
                                  centre - s.axis * halfLength + side * s.halfWidth,
                                  centre - s.axis * halfLength - side * s.halfWidth};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    if (hi.x < b.min.x || lo.x > b.max.x || hi.y < b.min.y || lo.y > b.max.y) return false;
    const glm::vec2 boxCorners[4] = {b.min, b.max, {b.min.x, b.max.y}, {b.max.x, b.min.y}};
    for (const glm::vec2& axis : {s.axis, side}) {
        const float half = axis == s.axis ? halfLength : s.halfWidth;
        const float mid = glm::dot(centre, axis);
        float bl = 1e30f, bh = -1e30f;
        for (const glm::vec2& c : boxCorners) {
            bl = std::min(bl, glm::dot(c, axis));
            bh = std::max(bh, glm::dot(c, axis));
        }
        if (bh < mid - half || bl > mid + half) return false;
    }
    return true;
}

float ExtentAlong(const Box2& b, glm::vec2 dir) {
    const glm::vec2 h = (b.max - b.min) * 0.5f;
    const float tx = std::fabs(dir.x) > 1e-4f ? h.x / std::fabs(dir.x) : 1e9f;
    const float tz = std::fabs(dir.y) > 1e-4f ? h.y / std::fabs(dir.y) : 1e9f;
    return std::min(tx, tz);
}

}  // namespace

glm::vec2 CarHalfSize(const PlayerVehicle& car) {
    glm::vec2 half(0.5f, 1.f);
    for (const auto& c : car.gameObject().components()) {
        auto* box = dynamic_cast<const BoxCollider*>(c.get());
        if (!box || box->isTrigger) continue;
        half.x = std::max(half.x, std::fabs(box->center.x) + std::fabs(box->size.x) * 0.5f);
        half.y = std::max(half.y, std::fabs(box->center.z) + std::fabs(box->size.z) * 0.5f);
    }
    return half;
}

glm::vec2 ClearApproach(Scene& scene, Collider& target, PlayerVehicle& car, glm::vec2 preferred,
                        float gap) {
    glm::vec3 tmin, tmax;
    if (!target.WorldBounds(tmin, tmax)) return preferred;
    const Box2 goal{{tmin.x, tmin.z}, {tmax.x, tmax.z}};
    const glm::vec2 centre = (goal.min + goal.max) * 0.5f;

    std::vector<Box2> others;
    for (Collider* c : scene.FindObjectsOfType<Collider>()) {
        // Triggers count too: a run through one (a bay, a cash point) would set it off.
        if (&c->gameObject() == &target.gameObject()) continue;
        if (c->attachedRigidbody() && &c->attachedRigidbody()->gameObject() == &car.gameObject())
            continue;
        glm::vec3 lo, hi;
        if (!c->WorldBounds(lo, hi) || hi.y <= kGroundTop || lo.y >= kCarTop) continue;
        others.push_back({{lo.x, lo.z}, {hi.x, hi.z}});
    }

    const glm::vec2 half = CarHalfSize(car);
    auto clear = [&](glm::vec2 dir) {
        const float face = ExtentAlong(goal, dir);
        // From the car's back at its start to the target's side, seen from the target.
        const Strip path{centre, -dir, face, face + gap + 2.f * half.y, half.x + kSideMargin};
        return std::none_of(others.begin(), others.end(),
                            [&](const Box2& b) { return Overlap(path, b); });
    };
    if (clear(preferred)) return preferred;
    const float start = std::atan2(preferred.y, preferred.x);
    for (int k = 1; k < kDirections; ++k) {
        // Nearest turns first: +1, -1, +2, -2 steps of a sixteenth.
        const int step = (k + 1) / 2 * (k % 2 ? 1 : -1);
        const float a = start + static_cast<float>(step) * 6.2831853f / kDirections;
        const glm::vec2 dir(std::cos(a), std::sin(a));
        if (clear(dir)) return dir;
    }
    return preferred;
}

}  // namespace bd
