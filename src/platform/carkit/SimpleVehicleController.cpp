/*
 * Feeds the car's VehicleController each frame from the scene's DrivingInputs and reads the car's
 * speed off its Rigidbody. Start takes the first live inputs, and Update passes them on until they
 * are gone. Then, as on disabling, StopFeeding ends the feed.
 */
#include "platform/carkit/SimpleVehicleController.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/carkit/DrivingInputs.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace bd {

float SimpleVehicleController::CurrentSpeed() const {
    Rigidbody* rb = body_.OnOrAbove(gameObject());
    return rb ? glm::length(rb->velocity()) * kSpeedFactor : 0.f;
}

void SimpleVehicleController::Start() {
    for (Component* c : scene().components()) {
        if (auto* in = dynamic_cast<const DrivingInputs*>(c); in && !c->gameObject().destroyed()) {
            inputs_ = in;
            // The inputs are kept as a plain pointer, so their owner and lifetime token are kept
            // with them for Update to check.
            inputsOwner_ = c;
            lifetime_ = in->lifetime();
            break;
        }
    }
}

void SimpleVehicleController::Update() {
    auto* car = car_.On(gameObject());
    if (!car || !inputs_) return;
    // The expiry test must come first: once it is true, inputsOwner_ points to nothing that may be
    // read.
    if (lifetime_.expired() || inputsOwner_->gameObject().destroyed()) {
        inputs_ = nullptr;
        car->StopFeeding();
        return;
    }
    float motor = inputs_->MotorInput();
    // In reverse gear the throttle drives backwards whatever its sign.
    if (inputs_->ReversingInput()) motor = -std::fabs(motor);
    car->Feed(motor, inputs_->SteerInput(), inputs_->HandBrakeInput());
}

void SimpleVehicleController::OnDisable() {
    if (auto* car = gameObject().GetComponent<VehicleController>()) car->StopFeeding();
}

void SimpleVehicleController::Describe(Describer& d) {
    d.Property("currentSpeed", [this] { return Value(static_cast<double>(CurrentSpeed())); });
    d.Property("hasInputs", [this] { return Value(inputs_ != nullptr); });
}

}  // namespace bd
