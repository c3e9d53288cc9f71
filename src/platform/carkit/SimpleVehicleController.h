#pragma once

#include <memory>

#include "platform/CachedComponent.h"
#include "platform/Component.h"

namespace bd {

class DrivingInputs;
class Rigidbody;
class VehicleController;

// The kit's vehicle controller: drives its car from the level's driving inputs (the scene's
// DrivingInputs, found when it starts) through the car's VehicleController, and reports the
// car's speed. Without driving inputs in the scene it leaves the car to the keyboard.
class SimpleVehicleController : public Component {
    BD_COMPONENT(SimpleVehicleController)
  public:
    // |velocity| in m/s times this: miles per hour.
    static constexpr float kSpeedFactor = 2.236936f;

    // The car's speed on the kit's scale, never negative; updated every frame.
    float CurrentSpeed() const;
    const DrivingInputs* inputs() const { return inputs_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Describe(Describer& d) override;

  private:
    // The inputs and the component behind them; `lifetime_` tells whether they still exist.
    const DrivingInputs* inputs_ = nullptr;
    const Component* inputsOwner_ = nullptr;
    std::weak_ptr<const void> lifetime_;
    CachedComponent<VehicleController> car_;
    CachedComponent<Rigidbody> body_;
};

}  // namespace bd
