/*
 * Sets up a towed trailer's bodies at the start, then copies the physics wheels' poses to the
 * drawn wheels every frame. The active flag set through SetActive decides whether Update also
 * drives the wheels, while lights and hitch collision are switched once, at the call.
 */
#include "play/city/Trailer.h"

#include "platform/GameObject.h"
#include "platform/carkit/FlashingLights.h"
#include "platform/physics/HitchJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace bd {
namespace {

// The body a wheel hangs from: the nearest Rigidbody at or above it.
Rigidbody* BodyOf(const GameObject& wheel) {
    // Starts at the wheel's own object, so a body there wins over one further up.
    for (const GameObject* o = &wheel; o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

}  // namespace

void Trailer::Start() {
    // The first wheel's body gets the centre of mass; it can be another body than the one on this
    // object, which is looked up separately below.
    if (!Wheel_Colliders.empty() && Wheel_Colliders.front())
        if (Rigidbody* carrier = BodyOf(Wheel_Colliders.front()->gameObject()))
            carrier->SetCentreOfMass(centerOfMass);
    rigid = gameObject().GetComponent<Rigidbody>();
    if (rigid) rigid->interpolate = true;
    // A trailer has no driver: its vehicle must not take the keyboard's throttle or steering.
    if (auto* vehicle = gameObject().GetComponent<VehicleController>())
        vehicle->Feed(0.f, 0.f, false);
}

void Trailer::SetActive(bool state) {
    isActive = state;
    if (auto* lights = gameObject().GetComponent<FlashingLights>()) lights->SetOn(state);
    if (auto* hitch = gameObject().GetComponent<HitchJoint>()) hitch->enableCollision = state;
}

void Trailer::Update() {
    const std::size_t wheels = Wheel_Colliders.size();
    for (std::size_t i = 0; i < wheels; ++i) {
        WheelCollider* w = Wheel_Colliders[i];
        if (!w) continue;
        // The two lists are paired by index. A missing drawn wheel skips just the pose, and its
        // collider is still driven.
        if (i < Wheel_Transforms.size() && Wheel_Transforms[i]) {
            glm::vec3 position;
            glm::quat rotation;
            w->GetWorldPose(position, rotation);
            Wheel_Transforms[i]->SetWorldPosition(position);
            Wheel_Transforms[i]->SetWorldRotation(rotation);
        }
        // A wheel in the air gets zero torque, so the drive does not spin it up.
        if (isActive) w->SetMotorTorque(w->isGrounded() ? kDriveTorque : 0.f);
    }
}

void Trailer::Describe(Describer& d) {
    d.Field("Wheel_Colliders", Wheel_Colliders);
    d.Field("Wheel_Transforms", Wheel_Transforms);
    d.Field("rigid", rigid);
    d.Field("isActive", isActive);
    d.Op("SetActive", [this](bool state) { SetActive(state); });
}

}  // namespace bd
