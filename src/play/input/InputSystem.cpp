/*
 * Gathers throttle, steering, hand brake and reverse into shared fields, which DrivingInputs
 * exposes to the vehicle controller. The start-up routine applies the stored control scheme, waits
 * for the end of the frame and then looks for the controller; Update does nothing before that or
 * while there is no controller. After that, each frame takes steering from the tilt or the
 * on-screen wheel if the scheme uses one, and the keyboard then overwrites it unless the mode is
 * Mobile. The button operations write the same fields directly.
 */
#include "play/input/InputSystem.h"

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/carkit/CameraSwitcher.h"
#include "platform/carkit/Horn.h"
#include "platform/carkit/SimpleVehicleController.h"
#include "platform/carkit/SteeringWheel.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

// A tilt inside this band keeps the steering it had.
constexpr float kTiltBand = 0.2f;

// Keys that take the car back from the on-screen controls (see lastUsedWins).
constexpr const char* kDrivingKeys[] = {"w",    "a",     "s",     "d", "up", "down",
                                        "left", "right", "space", "r", "h",  "c"};

}  // namespace

SimpleVehicleController* InputSystem::controller() const { return controller_.get(); }

void InputSystem::Start() { StartRoutine("StartUp", StartUp()); }

Routine InputSystem::StartUp() {
    if (autoSwitch) controllType = InputType::Mobile;
    // Both lookups replace whatever the fields held before the start.
    hornComponent = gameObject().GetComponent<Horn>();
    camManager = gameObject().GetComponent<CameraSwitcher>();
    ApplyControlType();
    // The wait lets the search below find a controller that is created later in this frame.
    co_await EndOfFrame{};
    controller_.Reset(scene().FindObjectOfType<SimpleVehicleController>());
    searched_ = true;
}

void InputSystem::ApplyControlType() {
    // Both flags are cleared first so that a change of scheme can't leave the earlier one
    // steering. Scheme 1 and unlisted numbers keep both false, which leaves steering to the Steer
    // operations and the keys.
    sWheelControl = false;
    accelInput = false;
    switch (store().ReadInt(keys::kControlType)) {
        case 0:
            if (sWheel) sWheel->SetActive(true);
            if (arrowKeys) arrowKeys->SetActive(false);
            sWheelControl = true;
            break;
        case 1:
            if (sWheel) sWheel->SetActive(false);
            if (arrowKeys) arrowKeys->SetActive(true);
            break;
        case 3:
            if (sWheel) sWheel->SetActive(false);
            if (arrowKeys) arrowKeys->SetActive(false);
            accelInput = true;
            break;
        default:  // the panels stay as the scene has them
            break;
    }
}

void InputSystem::Update() {
    // Without this test the search below could run before the start-up routine has finished its
    // wait.
    if (!searched_) return;
    // A replaced car brings a controller of its own.
    if (!controller_) controller_.Reset(scene().FindObjectOfType<SimpleVehicleController>());
    if (!controller_) return;
    if (accelInput) {
        float x = input().acceleration().x;
        // Inside the band nothing is written, so a tilt of 0.5 followed by 0.1 leaves the steering
        // at 0.5.
        if (x > kTiltBand || x < -kTiltBand) steerInput = x;
    }
    if (sWheelControl && onScreenWheel) steerInput = onScreenWheel->GetClampedValue();
    // This comes before the Mobile return so that the key press that takes over is also read in
    // the same frame.
    if (lastUsedWins && controllType == InputType::Mobile && DrivingKeyPressed())
        controllType = InputType::Keyboard;
    if (controllType == InputType::Mobile) return;
    ReadKeyboard();
}

void InputSystem::ReadKeyboard() {
    const Input& in = input();
    const float vertical = in.GetAxis("Vertical");
    // The axis only picks a direction: 0.3 already gives full throttle, 1, or -1 in reverse gear.
    // At -0.3 the throttle is 0 and the hand brake goes on.
    motorInput = vertical > 0.f ? (reversing ? -1.f : 1.f) : 0.f;
    steerInput = in.GetAxis("Horizontal");
    // Pulling back brakes; it never reverses.
    handBrake = in.GetKey("space") || vertical < 0.f;
    if (in.GetKeyDown("r")) {
        reversing = !reversing;
        ShowReverse();
    }
    if (in.GetKey("h") && hornComponent) hornComponent->HornOn();
    if ((in.GetKeyUp("h") || in.GetKeyUp("space")) && hornComponent) hornComponent->HornOff();
    if (in.GetKeyDown("c") && camManager) camManager->NextCamera();
}

// Only a fresh press counts, so a key already held when the on-screen controls take over does not
// switch the mode back.
bool InputSystem::DrivingKeyPressed() const {
    for (const char* key : kDrivingKeys)
        if (input().GetKeyDown(key)) return true;
    return false;
}

void InputSystem::Throttle() { motorInput = reversing ? -1.f : 1.f; }

void InputSystem::ThrottleRelease() {
    // In Keyboard mode the keys own this field, so letting go of an on-screen button after a key
    // has taken over must not cut the throttle. SteerRelease follows the same rule.
    if (controllType == InputType::Mobile) motorInput = 0.f;
}

void InputSystem::Steer(bool state) { steerInput = state ? 1.f : -1.f; }

void InputSystem::SteerRelease() {
    if (controllType == InputType::Mobile) steerInput = 0.f;
}

void InputSystem::Brake(bool state) { handBrake = state; }

void InputSystem::ToggleReversing() {
    reversing = !reversing;
    ShowReverse();
}

void InputSystem::ShowReverse() {
    if (reverseImage) reverseImage->ShowSprite(reversing ? reverseOnSprite : reverseOffSprite);
}

void InputSystem::UseOnScreenControls() {
    if (lastUsedWins) controllType = InputType::Mobile;
}

void InputSystem::Describe(Describer& d) {
    d.Field("controllType", controllType);
    d.Field("autoSwitch", autoSwitch);
    d.Field("lastUsedWins", lastUsedWins);
    d.Field("motorInput", motorInput);
    d.Field("steerInput", steerInput);
    d.Field("handBrake", handBrake);
    d.Field("reversing", reversing);
    d.Field("reverseImage", reverseImage);
    d.Field("reverseOffSprite", reverseOffSprite.name);
    d.Field("reverseOnSprite", reverseOnSprite.name);
    d.Field("onScreenWheel", onScreenWheel);
    d.Field("sWheelControl", sWheelControl);
    d.Field("sWheel", sWheel);
    d.Field("arrowKeys", arrowKeys);
    d.Field("accelInput", accelInput);
    d.Field("hornComponent", hornComponent);
    d.Field("camManager", camManager);
    d.Property("controller", [this] { return Value(static_cast<Component*>(controller())); });
    d.Op("Throttle", [this] { Throttle(); });
    d.Op("ThrottleRelease", [this] { ThrottleRelease(); });
    d.Op("Steer", [this](bool state) { Steer(state); });
    d.Op("SteerRelease", [this] { SteerRelease(); });
    d.Op("Brake", [this](bool state) { Brake(state); });
    d.Op("ToggleReversing", [this] { ToggleReversing(); });
    d.Op("ApplyControlType", [this] { ApplyControlType(); });
    d.Op("UseOnScreenControls", [this] { UseOnScreenControls(); });
}

}  // namespace bd
