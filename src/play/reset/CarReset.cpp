#include "play/reset/CarReset.h"

#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HitchJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Vehicle.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/reset/RoadSpot.h"

namespace bd {
namespace {

constexpr float kOnItsSide = 0.25f;  // the car's up axis this little above the horizontal
constexpr float kEdge = 3.f;         // from the sides of a road: on a lane, clear of the kerb
constexpr float kDrop = 0.1f;        // above the road, so the car settles on its springs
constexpr float kCarReach = 2.5f;    // from the car's middle to its ends, for the clear check
constexpr float kStep = 8.f;         // along the road to the next spot tried
constexpr int kTries = 6;

// The surface of each shown road, from the box collider it carries.
std::vector<RoadPatch> RoadPatches(const Scene& scene, const std::string& tag) {
    std::vector<RoadPatch> out;
    for (GameObject* o : scene.FindAllWithTag(tag)) {
        const auto* box = o->GetComponent<BoxCollider>();
        if (!box || box->isTrigger) continue;
        const glm::mat4 world = o->WorldMatrix();
        const glm::vec3 scale = WorldScaleOf(*o);
        RoadPatch p;
        p.centre = glm::vec3(world * glm::vec4(box->center + glm::vec3(0, box->size.y / 2, 0), 1));
        p.rotation = o->WorldRotation();
        p.halfSize = {box->size.x * scale.x / 2, box->size.z * scale.z / 2};
        out.push_back(p);
    }
    return out;
}

bool PartOf(const GameObject* o, const GameObject& car) {
    for (; o; o = o->parent())
        if (o == &car) return true;
    return false;
}

// Sets a body down there at rest, its wheels too when it is a car or a trailer.
void PlaceBody(GameObject& o, const glm::vec3& position, const glm::quat& rotation) {
    if (auto* rb = o.GetComponent<Rigidbody>()) {
        rb->Teleport(position, rotation);
    } else {
        o.SetWorldPosition(position);
        o.SetWorldRotation(rotation);
    }
    if (auto* c = o.GetComponent<VehicleController>())
        if (Vehicle* v = c->existingVehicle()) v->Teleport(position, rotation);
}

}  // namespace

PlayerVehicle* CarReset::Car() {
    if (!car_ || !car_->IsActiveAndEnabled()) car_.Reset(ActivePlayerVehicle(scene()));
    return car_.get();
}

bool CarReset::Stuck(const PlayerVehicle& car) const {
    const glm::vec3 up = car.rotation() * glm::vec3(0, 1, 0);
    return car.position().y < lowestY || up.y < kOnItsSide;
}

void CarReset::Update() {
    PlayerVehicle* car = Car();
    if (!car) return;
    if (!startKnown_) {
        // Where the car first stands is the way back in a scene without roads.
        startKnown_ = true;
        startPosition_ = car->position();
        startRotation_ = car->rotation();
    }
    if (time().timeScale <= 0.0 || !car->canDrive) {
        stuckTime_ = 0.f;
        return;
    }
    if (input().GetKeyDown(resetKey)) {
        ResetCar();
        return;
    }
    stuckTime_ = Stuck(*car) ? stuckTime_ + static_cast<float>(time().deltaTime) : 0.f;
    if (stuckTime_ >= stuckSeconds) ResetCar();
}

bool CarReset::Clear(const RoadSpot& spot, const PlayerVehicle& car) {
    const glm::vec3 forward = spot.rotation * glm::vec3(0, 0, 1);
    for (float along : {-kCarReach, 0.f, kCarReach}) {
        const glm::vec3 above = spot.position + forward * along + glm::vec3(0, 3, 0);
        auto hit = Physics::Raycast(scene(), above, {0, -1, 0}, 4.f);
        // Anything standing on the road there (a car, a gate, a post) but our own car.
        if (hit && hit->point.y > spot.position.y + 0.3f &&
            !PartOf(hit->gameObject, car.gameObject()))
            return false;
    }
    return true;
}

bool CarReset::Destination(const PlayerVehicle& car, glm::vec3& position, glm::quat& rotation) {
    const std::vector<RoadPatch> roads = RoadPatches(scene(), roadTag);
    const glm::vec3 heading = car.rotation() * glm::vec3(0, 0, 1);
    if (auto spot = NearestRoadSpot(roads, car.position(), heading, kEdge)) {
        RoadSpot chosen = *spot;
        for (int i = 0; i < kTries; ++i) {
            // Ahead and behind by turns, a little farther each time.
            const float step = kStep * static_cast<float>((i + 1) / 2) * (i % 2 ? 1.f : -1.f);
            RoadSpot tried = AlongRoad(*spot, step, kCarReach);
            if (Clear(tried, car)) {
                chosen = tried;
                break;
            }
        }
        position = chosen.position + glm::vec3(0, kDrop, 0);
        rotation = chosen.rotation;
        return true;
    }
    if (!startKnown_) return false;
    position = startPosition_ + glm::vec3(0, kDrop, 0);
    rotation = startRotation_;
    return true;
}

void CarReset::Place(PlayerVehicle& car, const glm::vec3& position, const glm::quat& rotation) {
    // A hooked-up trailer is set down behind the car as it hangs on the hitch, so the hitch
    // holds and nothing is torn.
    if (const auto* body = car.gameObject().GetComponent<Rigidbody>()) {
        for (HitchJoint* joint : scene().FindObjectsOfType<HitchJoint>()) {
            if (joint->connectedBody != body || !joint->isConnected()) continue;
            const glm::vec3 at = position + rotation * (joint->connectedAnchor - joint->anchor);
            PlaceBody(joint->gameObject(), at, rotation);
        }
    }
    car.Place(position, rotation);
}

void CarReset::ResetCar() {
    PlayerVehicle* car = Car();
    if (!car) return;
    glm::vec3 position;
    glm::quat rotation;
    if (!Destination(*car, position, rotation)) return;
    Place(*car, position, rotation);
    stuckTime_ = 0.f;
    if (notice) {
        // Shown afresh, so it stays its full time after a second reset.
        notice->SetActive(false);
        notice->SetActive(true);
    }
    log().Write("Car reset");
}

void CarReset::Describe(Describer& d) {
    d.Field("resetKey", resetKey);
    d.Field("roadTag", roadTag);
    d.Field("stuckSeconds", stuckSeconds);
    d.Field("lowestY", lowestY);
    d.Field("notice", notice);
    d.Property("stuckTime", [this] { return Value(static_cast<double>(stuckTime_)); });
    d.Op("ResetCar", [this] { ResetCar(); });
}

}  // namespace bd
