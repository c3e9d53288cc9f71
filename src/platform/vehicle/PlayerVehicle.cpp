/*
 * Reports and controls the player's car. Position and rotation come from the object, speed and
 * preset from the Vehicle, which is reached through the VehicleController on the same object. The
 * engine and driving switches are plain fields that FixedUpdate hands to the vehicle, so a change
 * takes effect at the next fixed step.
 */
#include "platform/vehicle/PlayerVehicle.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace bd {

VehicleController* PlayerVehicle::controller() const { return controller_.On(gameObject()); }

// Not a plain getter: the controller may create the vehicle during this call. Null without a
// controller or while no vehicle can be made, which the callers here all check.
Vehicle* PlayerVehicle::vehicle() const {
    VehicleController* c = controller();
    return c ? c->vehicle() : nullptr;
}

glm::vec3 PlayerVehicle::position() const { return gameObject().WorldPosition(); }

glm::quat PlayerVehicle::rotation() const { return gameObject().WorldRotation(); }

float PlayerVehicle::speedKmh() const {
    Vehicle* v = vehicle();
    return v ? v->SpeedKmh() : 0.f;
}

int PlayerVehicle::preset() const {
    Vehicle* v = vehicle();
    return v ? v->BehaviourPresetIndex() : 0;
}

void PlayerVehicle::SetSpeedKmh(float kmh) {
    // A NaN or infinite speed is dropped, as it would spread through the simulation.
    if (Vehicle* v = vehicle(); v && std::isfinite(kmh)) v->SetSpeedAlongHeading(kmh);
}

void PlayerVehicle::Place(const glm::vec3& p, const glm::quat& q) {
    // With a Rigidbody the move goes through it, so that the body and the object do not end up in
    // different places.
    if (auto* rb = gameObject().GetComponent<Rigidbody>()) {
        rb->Teleport(p, q);
    } else {
        gameObject().SetWorldPosition(p);
        gameObject().SetWorldRotation(q);
    }
    if (Vehicle* v = vehicle()) v->Teleport(p, q);  // at rest, wheels included
}

void PlayerVehicle::FixedUpdate() {
    if (Vehicle* v = vehicle()) {
        v->SetEngineOn(engineOn);
        v->SetCanDrive(canDrive);
    }
}

void PlayerVehicle::Describe(Describer& d) {
    d.Field("engineOn", engineOn);
    d.Field("canDrive", canDrive);
    d.Property("speed", [this] { return Value(static_cast<double>(speedKmh())); });
    d.Property("preset", [this] { return Value(static_cast<std::int64_t>(preset())); });
    d.Op("StartEngine", [this] { StartEngine(); });
    d.Op("StopEngine", [this] { StopEngine(); });
    d.Op("SetCanDrive", [this](bool can) { SetCanDrive(can); });
}

}  // namespace bd
