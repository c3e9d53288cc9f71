/*
 * Builds the raycast vehicle of a car and gives it its inputs. Each frame Update samples the
 * keyboard unless another controller feeds the car; each fixed step FixedUpdate chooses the held
 * or the fed inputs, publishes them in the public fields and passes them to the vehicle. MakeBody
 * creates the vehicle and stores world_ and handle_, through which existingVehicle finds it later.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ScenePhysics.h"
#include "platform/physics/WheelCollider.h"

namespace bd {
namespace {

// The finite check comes first because std::clamp would let a NaN through. An input of 3 becomes
// 1, and NaN becomes 0.
float Clean(float v) { return std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f; }

}  // namespace

void VehicleController::SetOverride(float throttleInput, float steerInput, bool handBrakeInput) {
    held_[0] = Clean(throttleInput);
    held_[1] = Clean(steerInput);
    heldBrake_ = handBrakeInput;
    override_ = true;
    // Held inputs take the car back from torques set on single wheels.
    if (Vehicle* v = existingVehicle()) v->SetDirectWheelControl(false);
}

// Feeding and keyboard sampling go on during an override, so the next fixed step continues with
// their latest values rather than old ones.
void VehicleController::ClearOverride() {
    override_ = false;
    held_[0] = held_[1] = 0.f;
    heldBrake_ = false;
}

// The values stay in use until the next call, and fed_ keeps Update from writing keyboard input
// over them.
void VehicleController::Feed(float throttleInput, float steerInput, bool handBrakeInput) {
    fedInput_[0] = Clean(throttleInput);
    fedInput_[1] = Clean(steerInput);
    fedBrake_ = handBrakeInput;
    fed_ = true;
}

std::vector<WheelCollider*> VehicleController::wheels() const {
    std::vector<WheelCollider*> out;
    gameObject().GetComponentsInChildren(out, true);
    return out;
}

// Never creates anything, so it suits callers such as SetOverride that only adjust a vehicle
// already there.
Vehicle* VehicleController::existingVehicle() const {
    return (world_ && handle_.Valid()) ? world_->GetVehicle(handle_) : nullptr;
}

Vehicle* VehicleController::vehicle() {
    // Asking the Rigidbody for its body leads to MakeBody, which sets handle_. Without a Rigidbody
    // the handle stays invalid and the result is null.
    if (!handle_.Valid())
        if (auto* rb = gameObject().GetComponent<Rigidbody>()) rb->body();
    return existingVehicle();
}

BodyHandle VehicleController::MakeBody(Rigidbody& rigidbody, PhysicsWorld& world) {
    GameObject& car = gameObject();
    // Works on a copy, so the mass, boxes and wheels filled in below do not alter the tuning.
    VehicleParams params = tuning;
    // The floor of 1 keeps the springs derived from the mass above zero.
    params.mass = std::max(1.f, rigidbody.mass);
    params.centreOfMassHeight = rigidbody.centreOfMass.y;
    params.centreOfMassForward = rigidbody.centreOfMass.z;
    params.bodyBoxes.clear();
    const glm::vec3 scale = WorldScaleOf(car);
    for (const auto& c : car.components()) {
        auto* box = dynamic_cast<BoxCollider*>(c.get());
        // Only solid, active boxes on the car object itself form the body; triggers and the boxes
        // of child objects are left out.
        if (!box || !box->IsActiveAndEnabled() || box->isTrigger) continue;
        ColliderDesc shape = box->Shape(scale);
        params.bodyBoxes.push_back(
            BoxPart{shape.centre, glm::quat(1.f, 0.f, 0.f, 0.f), shape.halfExtents});
    }
    const std::vector<WheelCollider*> wheelColliders = wheels();
    params.wheels.clear();
    // Springs the wheels leave open share the car's weight at the tuning's frequency.
    const float cornerMass =
        params.mass / static_cast<float>(std::max<std::size_t>(1, wheelColliders.size()));
    // Stiffness is mass times omega squared, and damping is the given ratio of critical damping.
    // For mass 1200 on four wheels, frequency 1.5 and ratio 0.5: corner mass 300, omega about
    // 9.42, k about 26650 and c about 2827.
    const float omega = 2.f * 3.14159265f * std::max(0.1f, params.suspensionFrequency);
    const float k = cornerMass * omega * omega;
    const float c = 2.f * params.suspensionDampingRatio * std::sqrt(k * cornerMass);
    for (WheelCollider* w : wheelColliders) {
        WheelDesc d = w->DescIn(car);
        // Zero or less means the wheel leaves the value open; spring and damper are filled in
        // separately.
        if (w->suspensionSpring <= 0.f) d.stiffness = k;
        if (w->suspensionDamper <= 0.f) d.damping = c;
        params.wheels.push_back(d);
    }
    // A car without wheel colliders still gets four wheels, built from the parameters; no collider
    // is bound to them.
    if (params.wheels.empty()) params.wheels = BuildFourWheels(params);
    world_ = &world;
    handle_ = world.CreateVehicle(params, car.WorldPosition(), car.WorldRotation(), &car,
                                  rigidbody.layer);
    Vehicle* v = world.GetVehicle(handle_);
    if (!v) return {};
    // params.wheels was filled in the order of wheelColliders, so index i means the same wheel in
    // both.
    for (std::size_t i = 0; i < wheelColliders.size(); ++i)
        wheelColliders[i]->Bind(scene().physics(), handle_, i);
    return v->Chassis();
}

void VehicleController::ReadKeyboard() {
    const Input& in = input();
    if (in.GetKeyDown("r")) reversing = !reversing;
    float vertical = in.GetAxis("Vertical");
    // Reverse turns only forward input round: 0.8 becomes -0.8, while -0.8 stays as it is.
    fedInput_[0] = Clean(reversing && vertical > 0.f ? -vertical : vertical);
    fedInput_[1] = Clean(in.GetAxis("Horizontal"));
    fedBrake_ = in.GetKey("space");
}

// Keys are read per frame because a key-down lasts one frame, and a frame may hold no fixed step
// or several.
void VehicleController::Update() {
    if (!fed_) ReadKeyboard();
}

void VehicleController::FixedUpdate() {
    // Also creates the vehicle if it is not there yet. The public fields below are updated even
    // when there is none.
    Vehicle* v = vehicle();
    if (override_) {
        throttle = held_[0];
        steer = held_[1];
        handBrake = heldBrake_;
    } else {
        throttle = fedInput_[0];
        steer = fedInput_[1];
        handBrake = fedBrake_;
    }
    if (v) v->SetInputs(throttle, steer, handBrake);
}

void VehicleController::Describe(Describer& d) {
    d.Property("throttle", [this] { return Value(static_cast<double>(throttle)); });
    d.Property("steer", [this] { return Value(static_cast<double>(steer)); });
    d.Property("handBrake", [this] { return Value(handBrake); });
    d.Field("reversing", reversing);
    d.Field("engineForce", tuning.engineForce);
    d.Field("maxSpeedKmh", tuning.maxSpeedKmh);
    d.Field("brakeForce", tuning.brakeForce);
    d.Field("frontGrip", tuning.frontGrip);
    d.Field("rearGrip", tuning.rearGrip);
    d.Property("overridden", [this] { return Value(override_); });
    d.Op("ClearOverride", [this] { ClearOverride(); });
}

}  // namespace bd
