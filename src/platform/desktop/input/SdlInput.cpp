/*
 * Turns SDL events into the game's Input state. Keys and controller buttons meet in Hold, which
 * tracks who holds each key; sticks and triggers are remembered and combined in PadAxes. Touches
 * collect in a list that EndEvents hands over, so it has to be called after a batch of events for
 * finger changes to arrive.
 */
#include "platform/desktop/input/SdlInput.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Input.h"

namespace bd {
namespace {

constexpr float kDeadZone = 0.15f;
constexpr float kGravity = 9.80665f;

// The key must be spelled as KeyName gives it, in lower case, or button and keyboard would not
// share an entry in held_.
struct PadKey {
    SDL_GameControllerButton button;
    const char* key;
};
// The keyboard keys a controller's buttons stand for.
constexpr PadKey kPadKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, "space"},       // hand brake
    {SDL_CONTROLLER_BUTTON_B, "r"},           // reverse
    {SDL_CONTROLLER_BUTTON_X, "h"},           // horn
    {SDL_CONTROLLER_BUTTON_Y, "c"},           // camera
    {SDL_CONTROLLER_BUTTON_START, "escape"},  // pause
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
};

// Sint16 reaches -32768, which would come out just under -1, hence the lower bound.
float Normalised(Sint16 v) { return std::max(-1.f, static_cast<float>(v) / 32767.f); }

// Inside the dead zone the axis is cleared instead of set to 0, so a resting stick does not keep
// hold of it.
void SetOrClear(Input& input, const char* axis, float v) {
    if (std::fabs(v) < kDeadZone)
        input.ClearAxis(axis);
    else
        input.SetAxis(axis, std::clamp(v, -1.f, 1.f));
}

}  // namespace

SdlInput::SdlInput(Input& input) : input_(input) {}

SdlInput::~SdlInput() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

std::string SdlInput::KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
    // non-ASCII key names can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// A key stays down until its last source lets go: with the space bar and button A both held,
// releasing A leaves the keyboard's bit and the key remains pressed. Keys without a name are
// ignored.
void SdlInput::Hold(const std::string& key, Source source, bool down) {
    if (key.empty()) return;
    unsigned& sources = held_[key];
    sources = down ? (sources | source) : (sources & ~static_cast<unsigned>(source));
    input_.SetKey(key, sources != 0);
    // Erased last, since `sources` refers into this entry.
    if (sources == 0) held_.erase(key);
}

void SdlInput::Key(SDL_Keycode key, bool down) { Hold(KeyName(key), kKeyboard, down); }

void SdlInput::MouseButton(Uint8 button, bool down, glm::vec2 pixel) {
    // Moves the pointer first, so the press counts at the place where it happened.
    MouseMotion(pixel);
    // SDL numbers left, middle, right from 1; the game numbers left, right, middle from 0.
    int index = button == SDL_BUTTON_LEFT     ? 0
                : button == SDL_BUTTON_RIGHT  ? 1
                : button == SDL_BUTTON_MIDDLE ? 2
                                              : button - 1;
    input_.SetMouseButton(index, down);
    // The left button doubles as a finger for EndEvents.
    if (index == 0) mouseFinger_ = down;
}

void SdlInput::MouseMotion(glm::vec2 pixel) {
    mouse_ = pixel;
    input_.MoveMouse(pixel);
}

void SdlInput::Wheel(float amount) { input_.Scroll(amount); }

void SdlInput::Finger(SDL_FingerID id, bool down, glm::vec2 pixel) {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.first == id; });
    // A known finger just moves. An unknown one is added only on a press, so stray motion after
    // FingerUp cannot bring it back.
    if (it != fingers_.end())
        it->second = pixel;
    else if (down)
        fingers_.emplace_back(id, pixel);
}

void SdlInput::FingerUp(SDL_FingerID id) {
    std::erase_if(fingers_, [id](auto& f) { return f.first == id; });
}

void SdlInput::Controller(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, while for a removed one it is an
            // instance id, hence the lookup below.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                pads_.push_back(pad);
                if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL))
                    SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(pads_, [&](SDL_GameController* pad) {
                bool gone =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
                if (gone) SDL_GameControllerClose(pad);
                return gone;
            });
            break;
        case SDL_CONTROLLERAXISMOTION: {
            float v = Normalised(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) throttle_ = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) brake_ = v;
            // An event carries one axis only, so the sum is rebuilt from the last value of each.
            PadAxes();
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (const PadKey& k : kPadKeys)
                if (k.button == e.cbutton.button)
                    Hold(k.key, kPad, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERSENSORUPDATE:
            if (e.csensor.sensor == SDL_SENSOR_ACCEL) {
                // The controller reports the reaction to gravity in its own axes (x right,
                // y out of its top face, z towards the player); tilt is gravity in the axes
                // of a screen lying face up (x right, y away from the player, z out of it).
                const float* a = e.csensor.data;
                // A pad lying flat at rest reads about (0, 9.8, 0), giving (0, 0, -1): gravity
                // straight into the screen.
                input_.SetTilt(glm::vec3(-a[0], a[2], -a[1]) / kGravity);
            }
            break;
        default:
            break;
    }
}

void SdlInput::PadAxes() {
    SetOrClear(input_, "Horizontal", stickX_);
    // SDL's stick y grows downwards, hence the minus. Full throttle with 0.4 of brake gives 0.6;
    // stick and throttle both full give 2, which SetOrClear limits to 1.
    SetOrClear(input_, "Vertical", -stickY_ + throttle_ - brake_);
}

// Lets go of keys, mouse buttons and touches without waiting for their release events. The emptied
// finger list reaches Input at the next EndEvents.
void SdlInput::ReleaseAll() {
    for (auto& [key, sources] : held_) input_.SetKey(key, false);
    held_.clear();
    for (int b = 0; b < 3; ++b) input_.SetMouseButton(b, false);
    mouseFinger_ = false;
    fingers_.clear();
}

void SdlInput::EndEvents() {
    std::vector<glm::vec2> positions;
    for (auto& f : fingers_) positions.push_back(f.second);
    // The mouse stands in for a finger only when there is no real touch. An empty list is sent
    // too, which is how Input learns that the last finger lifted.
    if (positions.empty() && mouseFinger_) positions.push_back(mouse_);
    input_.SetFingers(positions);
}

}  // namespace bd
