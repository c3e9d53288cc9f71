#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bd {

class Input;

// Feeds the engine's Input from SDL: keys by their lower-case SDL names ("w", "space", "left",
// "escape", "f11"), which also drive the keyboard axes; mouse buttons, position and wheel;
// touch fingers, with the held left mouse button as one more finger when no finger is down;
// game controllers: the left stick steers and throttles, the triggers throttle and brake (both
// through the "Horizontal" and "Vertical" axes), the face buttons give the keys of the hand
// brake, reverse, horn and camera, the d-pad the arrows and Start the pause key; a
// controller's accelerometer gives the tilt. Positions are drawable pixels, origin top left.
class SdlInput {
  public:
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Lower-case SDL key name: what components ask GetKey for.
    static std::string KeyName(SDL_Keycode key);

    void Key(SDL_Keycode key, bool down);
    void MouseButton(Uint8 button, bool down, glm::vec2 pixel);
    void MouseMotion(glm::vec2 pixel);
    void Wheel(float amount);
    void Finger(SDL_FingerID id, bool down, glm::vec2 pixel);  // down or moved; up when !down
    void FingerUp(SDL_FingerID id);
    // Controller connections, axes, buttons and sensors; other events are ignored.
    void Controller(const SDL_Event& e);
    // Lets go of every key and pointer (the window lost the focus).
    void ReleaseAll();
    // After the frame's events: hands the fingers to Input.
    void EndEvents();

  private:
    enum Source : unsigned { kKeyboard = 1, kPad = 2 };
    void Hold(const std::string& key, Source source, bool down);
    void PadAxes();

    Input& input_;
    std::map<std::string, unsigned> held_;  // key -> sources holding it
    std::vector<std::pair<SDL_FingerID, glm::vec2>> fingers_;
    bool mouseFinger_ = false;
    glm::vec2 mouse_{0.f};
    std::vector<SDL_GameController*> pads_;
    float stickX_ = 0, stickY_ = 0, throttle_ = 0, brake_ = 0;
};

}  // namespace bd
