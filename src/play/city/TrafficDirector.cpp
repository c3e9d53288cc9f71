/*
 * Steps the traffic and settles who may enter a crossing. Enabling collects the cars below this
 * object, frees the crossings and places each car; every fixed step then advances the clock,
 * rebuilds the obstacle list and lets the enabled cars drive in order. The list is a snapshot, so
 * a car late in the order still finds the others listed where they stood before the step. Crossing
 * holds are timed by the same clock.
 */
#include "play/city/TrafficDirector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/city/TrafficCar.h"

namespace bd {
namespace {

constexpr float kSpawnStep = 30.f;  // m a car's start moves along its lane away from the player

}  // namespace

void TrafficDirector::OnEnable() {
    cars_.clear();
    gameObject().GetComponentsInChildren(cars_, true);
    crossings_.assign(network.NodeCount(), Crossing{});
    const PlayerVehicle* player = ActivePlayerVehicle(scene());
    for (TrafficCar* car : cars_) {
        float shift = 0.f;
        for (int tries = 0; tries < 8; ++tries) {
            car->PlaceAtStart(network, shift);
            if (!player) break;
            const glm::vec3 p = player->position();
            if (glm::length(car->Position() - glm::vec2(p.x, p.z)) > kSpawnClearance) break;
            // Searches both sides in turn: the shifts tried are 0, 30, -30, 60, -60, 90, -90 and
            // 120 m. If none is clear of the player, the car stays at the last.
            shift += (tries % 2 ? -1.f : 1.f) * kSpawnStep * static_cast<float>(tries + 1);
        }
    }
}

void TrafficDirector::Gather() {
    obstacles_.clear();
    for (const TrafficCar* car : cars_)
        if (car->IsActiveAndEnabled()) obstacles_.push_back({car->Position(), kCarRadius, car});
    hasPlayer_ = false;
    if (const PlayerVehicle* player = ActivePlayerVehicle(scene())) {
        const glm::vec3 p = player->position();
        player_ = {p.x, p.z};
        hasPlayer_ = true;
        obstacles_.push_back({player_, kPlayerRadius, nullptr});
    }
}

void TrafficDirector::FixedUpdate() {
    const float dt = static_cast<float>(time().fixedDeltaTime);
    clock_ += dt;
    Gather();
    for (TrafficCar* car : cars_)
        if (car->IsActiveAndEnabled()) car->Drive(*this, dt);
}

float TrafficDirector::PlayerDistance(glm::vec2 at) const {
    return hasPlayer_ ? glm::length(at - player_) : std::numeric_limits<float>::infinity();
}

bool TrafficDirector::RequestCrossing(int node, int lane, const TrafficCar& car, bool force) {
    // A node outside the table has no record to share, so the car may go at once.
    if (node < 0 || static_cast<std::size_t>(node) >= crossings_.size()) return true;
    Crossing& c = crossings_[static_cast<std::size_t>(node)];
    const bool holding = std::find(c.holders.begin(), c.holders.end(), &car) != c.holders.end();
    if (holding) return true;
    // Counted from when this lane took the crossing. Followers from the same lane do not renew it,
    // so an unbroken stream can be cut in on after 12 s.
    const bool lapsed = !c.holders.empty() && clock_ - c.since > kHoldLimit;
    if (!force && !c.holders.empty() && c.lane != lane && !lapsed) return false;
    if (c.holders.empty() || c.lane != lane) {
        c.lane = lane;
        c.since = clock_;
    }
    // After a lapse or a forced entry the former holders stay listed beside the new one until they
    // leave.
    c.holders.push_back(&car);
    return true;
}

void TrafficDirector::LeaveCrossing(int node, const TrafficCar& car) {
    if (node < 0 || static_cast<std::size_t>(node) >= crossings_.size()) return;
    std::erase(crossings_[static_cast<std::size_t>(node)].holders, &car);
}

void TrafficDirector::Describe(Describer& d) {
    d.Property("carCount", [this] { return Value(static_cast<std::int64_t>(cars_.size())); });
    d.Property("laneCount",
               [this] { return Value(static_cast<std::int64_t>(network.lanes().size())); });
}

}  // namespace bd
