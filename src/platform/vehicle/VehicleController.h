#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/physics/BodySource.h"
#include "platform/physics/VehicleParams.h"

namespace bd {

// Layer of the cars' bodies: a ray under a car (a skid mark, a shadow) masks it out to find
// the ground.
inline constexpr int kVehicleLayer = 8;

class Rigidbody;
class Vehicle;
class WheelCollider;

// Drives a car: makes the raycast vehicle of the Rigidbody on its object (body boxes from the
// box colliders there, mass and centre of mass from the Rigidbody, wheels from the wheel
// colliders below it) and, before every fixed step, hands it throttle, steering and hand
// brake. Those come from, in this order: a script's held inputs (SetOverride), another
// controller on the car that feeds them (Feed, such as the kit's controller), or the keyboard
// ("Vertical" throttle, "Horizontal" steering, Space hand brake, R toggles reverse).
class VehicleController : public Component, public BodySource {
    BD_COMPONENT(VehicleController)
  public:
    // Power, brakes and handling; body, mass and wheels come from the components above.
    VehicleParams tuning;
    // The inputs given to the car at the last fixed step (runtime).
    float throttle = 0.f;
    float steer = 0.f;
    bool handBrake = false;
    bool reversing = false;  // keyboard reverse gear: forward throttle drives backwards

    void SetOverride(float throttleInput, float steerInput, bool handBrakeInput);
    void ClearOverride();
    bool overridden() const { return override_; }
    // Inputs of a controller that reads its own source; used until StopFeeding.
    void Feed(float throttleInput, float steerInput, bool handBrakeInput);
    void StopFeeding() { fed_ = false; }

    // The car's vehicle, made now if the Rigidbody is live and it is not there yet.
    Vehicle* vehicle();
    Vehicle* existingVehicle() const;
    // The wheel colliders below the car, in the order the vehicle numbers its wheels.
    std::vector<WheelCollider*> wheels() const;

    BodyHandle MakeBody(Rigidbody& rigidbody, PhysicsWorld& world) override;
    void Update() override;
    void FixedUpdate() override;
    void Describe(Describer& d) override;

  private:
    void ReadKeyboard();

    PhysicsWorld* world_ = nullptr;
    VehicleHandle handle_;
    float held_[2] = {0.f, 0.f};  // throttle, steer from the override or the feed
    bool heldBrake_ = false;
    float fedInput_[2] = {0.f, 0.f};
    bool fedBrake_ = false;
    bool override_ = false;
    bool fed_ = false;
};

}  // namespace bd
