#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bd {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};       // screen pixels, origin top left
    glm::vec2 deltaPosition{0.f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The input state the game reads during a frame. Front-ends feed it between frames; the engine
// advances it once per frame. Keys are named in lower case ("w", "space", "left", "escape", "f11").
class Input {
public:
    // Reading, for components.
    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return pressed_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return released_.count(key) > 0; }
    // Like GetKeyDown, but a press is taken only once: the first reader this frame gets true,
    // so one key cannot work two shortcuts at once (pause and resume).
    bool TakeKeyDown(const std::string& key) { return pressed_.erase(key) > 0; }
    // Named axes: "Horizontal", "Vertical" (keys, smoothed), "Mouse X", "Mouse Y" (up
    // positive), "Mouse ScrollWheel" (this frame's movement, a tenth per pixel or notch). An
    // axis set by a script or a controller wins.
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int b) const { return mouseHeld_.count(b) > 0; }
    bool GetMouseButtonDown(int b) const { return mousePressed_.count(b) > 0; }
    bool GetMouseButtonUp(int b) const { return mouseReleased_.count(b) > 0; }
    glm::vec2 mousePosition() const { return mousePos_; }
    glm::vec3 acceleration() const { return accel_; }  // tilt, in g; (0,0,-1) lies flat

    // Feeding, for front-ends and scripts.
    void SetKey(const std::string& key, bool down);
    void SetAxis(const std::string& name, float value);  // holds until cleared
    void ClearAxis(const std::string& name);
    void SetMouseButton(int button, bool down);
    void MoveMouse(glm::vec2 position);
    void Scroll(float amount);
    void SetTilt(glm::vec3 a) { accel_ = a; }
    // Finger state: the front-end reports the fingers that are down now; phases and deltas
    // are worked out against the previous frame.
    void SetFingers(const std::vector<glm::vec2>& positions);

    // Engine side: start of frame (smoothing), end of frame (edges cleared).
    void BeginFrame(double dt);
    void EndFrame();

private:
    float KeyAxisTarget(const std::string& name) const;

    std::set<std::string> held_, pressed_, released_;
    std::set<int> mouseHeld_, mousePressed_, mouseReleased_;
    std::map<std::string, float> overrides_;
    std::map<std::string, float> smoothed_;
    glm::vec2 mousePos_{0.f}, mouseLast_{0.f}, mouseDelta_{0.f};
    float scroll_ = 0, scrollFrame_ = 0;
    glm::vec3 accel_{0.f, 0.f, -1.f};
    std::vector<Touch> touches_;
    std::vector<glm::vec2> fingers_;
};

}  // namespace bd
