#pragma once

#include "platform/Component.h"
#include "platform/carkit/DrivingInputs.h"

namespace bd {

// Plain driving inputs set by whoever owns them (on-screen buttons, a test, a script).
class CarInputs : public Component, public DrivingInputs {
    BD_COMPONENT(CarInputs)
  public:
    float motorInput = 0.f;
    float steerInput = 0.f;
    bool handBrake = false;
    bool reversing = false;

    float MotorInput() const override { return motorInput; }
    float SteerInput() const override { return steerInput; }
    bool HandBrakeInput() const override { return handBrake; }
    bool ReversingInput() const override { return reversing; }
    void Describe(Describer& d) override;
};

}  // namespace bd
