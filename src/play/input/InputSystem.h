#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/carkit/DrivingInputs.h"
#include "platform/ui/Image.h"

namespace bd {

class CameraSwitcher;
class Horn;
class SimpleVehicleController;
class SteeringWheel;

enum class InputType { Keyboard = 0, Mobile = 1 };

// The driving input of a level: throttle, steering, hand brake and reverse gear, which the
// kit's vehicle controller drives the player's car with. In `Keyboard` mode the keys set them
// every frame; in `Mobile` mode the on-screen controls do, through the button operations, the
// on-screen steering wheel or the tilt. The stored control scheme ("ControlType") chooses the
// steering control that shows. H sounds the horn, C asks for the next camera.
class InputSystem : public Component, public DrivingInputs {
    BD_COMPONENT(InputSystem)
  public:
    InputType controllType = InputType::Keyboard;
    bool autoSwitch = false;
    // Where keys and on-screen controls are both at hand (a desktop), the one used last
    // drives: an on-screen driving control gives `Mobile`, a driving key gives `Keyboard`.
    bool lastUsedWins = false;

    float motorInput = 0.f;
    float steerInput = 0.f;
    bool handBrake = false;
    bool reversing = false;

    Image* reverseImage = nullptr;
    Sprite reverseOffSprite{"ReverseOff", nullptr};
    Sprite reverseOnSprite{"ReverseOn", nullptr};
    SteeringWheel* onScreenWheel = nullptr;
    bool sWheelControl = false;
    GameObject* sWheel = nullptr;
    GameObject* arrowKeys = nullptr;
    bool accelInput = false;
    Horn* hornComponent = nullptr;
    CameraSwitcher* camManager = nullptr;

    // The kit's vehicle controller that reads these inputs; found one frame after the start
    // and again whenever the car it belongs to was replaced.
    SimpleVehicleController* controller() const;

    void Throttle();
    void ThrottleRelease();
    void Steer(bool state);
    void SteerRelease();
    void Brake(bool state);
    void ToggleReversing();
    // Shows the steering control of the stored scheme and reads steering from it; runs at the
    // start and again when the player chooses another scheme.
    void ApplyControlType();
    // An on-screen driving control was taken hold of.
    void UseOnScreenControls();

    float MotorInput() const override { return motorInput; }
    float SteerInput() const override { return steerInput; }
    bool HandBrakeInput() const override { return handBrake; }
    bool ReversingInput() const override { return reversing; }

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    Routine StartUp();
    void ReadKeyboard();
    void ShowReverse();
    bool DrivingKeyPressed() const;

    ObjectRef<SimpleVehicleController> controller_;
    bool searched_ = false;  // the start-up routine has looked for the controller
};

}  // namespace bd
