#pragma once

namespace bd {

// The driving input of a level as the kit's vehicle controller reads it: throttle (+1
// forward, -1 backward), steering (-1 left .. +1 right), hand brake and reverse gear. The
// level's input component implements it; the controller finds it in the scene.
class DrivingInputs {
  public:
    virtual ~DrivingInputs() = default;
    virtual float MotorInput() const = 0;
    virtual float SteerInput() const = 0;
    virtual bool HandBrakeInput() const = 0;
    virtual bool ReversingInput() const = 0;
};

}  // namespace bd
