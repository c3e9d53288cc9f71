#pragma once

#include <memory>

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

    // Expires when this object is freed, so a holder can tell it has gone.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

  private:
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace bd
