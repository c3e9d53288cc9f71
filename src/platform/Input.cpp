/*
 * Turns input events fed between frames into the state that components read during one. The
 * setters only record; BeginFrame then derives the frame's mouse delta, scroll, smoothed axes and
 * touches, and those hold until the next BeginFrame. Key and button edges are entered by the
 * setters at once and last until EndFrame, which therefore has to come after the frame's readers
 * and before new events are fed.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cmath>

namespace bd {
namespace {

// Keyboard axes move towards their target at this rate (units per second), like a game
// engine's keyboard axes, and snap to 0 when the direction reverses.
constexpr float kAxisSensitivity = 3.f;
constexpr float kAxisGravity = 3.f;
// The mouse axes count a tenth of a unit per pixel moved and per notch of the wheel, the
// scale that orbit cameras' turning and zoom rates are given for.
constexpr float kMouseAxisScale = 0.1f;

}  // namespace

// Opposite keys cancel out: "a" with "right" gives 0. Two keys for the same direction count once,
// so the result is -1, 0 or 1; any other axis name gives 0.
float Input::KeyAxisTarget(const std::string& name) const {
    auto held = [this](std::initializer_list<const char*> keys) {
        return std::any_of(keys.begin(), keys.end(), [this](const char* k) { return GetKey(k); });
    };
    float v = 0;
    if (name == "Horizontal") {
        if (held({"d", "right"})) v += 1;
        if (held({"a", "left"})) v -= 1;
    } else if (name == "Vertical") {
        if (held({"w", "up"})) v += 1;
        if (held({"s", "down"})) v -= 1;
    }
    return v;
}

float Input::GetAxisRaw(const std::string& name) const {
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
    // Screen y grows downwards, so the sign is turned: a move of 20 pixels up is a delta of -20
    // and reads 2.
    if (name == "Mouse Y") return -mouseDelta_.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return scrollFrame_ * kMouseAxisScale;
    return KeyAxisTarget(name);
}

// Smoothing applies only to the two keyboard axes, and only while no override is set; they read 0
// until the first BeginFrame.
float Input::GetAxis(const std::string& name) const {
    if (overrides_.count(name) || (name != "Horizontal" && name != "Vertical"))
        return GetAxisRaw(name);
    auto it = smoothed_.find(name);
    return it == smoothed_.end() ? 0.f : it->second;
}

// A repeated down of a held key is ignored, so auto-repeat makes no new press. A press and release
// within one frame leave the key in both pressed_ and released_, though it is no longer held.
void Input::SetKey(const std::string& key, bool down) {
    if (down && !held_.count(key)) {
        held_.insert(key);
        pressed_.insert(key);
    } else if (!down && held_.count(key)) {
        held_.erase(key);
        released_.insert(key);
    }
}

void Input::SetAxis(const std::string& name, float value) { overrides_[name] = value; }
void Input::ClearAxis(const std::string& name) { overrides_.erase(name); }

void Input::SetMouseButton(int button, bool down) {
    if (down && !mouseHeld_.count(button)) {
        mouseHeld_.insert(button);
        mousePressed_.insert(button);
    } else if (!down && mouseHeld_.count(button)) {
        mouseHeld_.erase(button);
        mouseReleased_.insert(button);
    }
}

void Input::MoveMouse(glm::vec2 position) { mousePos_ = position; }
void Input::Scroll(float amount) { scroll_ += amount; }

void Input::SetFingers(const std::vector<glm::vec2>& positions) {
    fingers_ = positions;
}

void Input::BeginFrame(double dt) {
    mouseDelta_ = mousePos_ - mouseLast_;
    mouseLast_ = mousePos_;
    scrollFrame_ = scroll_;
    scroll_ = 0;

    for (const char* axis : {"Horizontal", "Vertical"}) {
        float target = KeyAxisTarget(axis);
        float& v = smoothed_[axis];
        // With v at 0.6 and a target of -1 the product is negative, so v restarts from 0 and, at a
        // dt of 0.1, ends this frame at -0.3.
        if (target != 0 && v * target < 0) v = 0;
        float rate = static_cast<float>(dt) * (target != 0 ? kAxisSensitivity : kAxisGravity);
        if (v < target)
            v = std::min(target, v + rate);
        else if (v > target)
            v = std::max(target, v - rate);
    }

    // Fingers: match by index, the usual case for one or two fingers.
    std::vector<Touch> next;
    // touches_ holds the fingers that were down first, in index order, and the ended ones behind
    // them, so an index below previousDown is a finger that was down. Going from two fingers to
    // one compares finger 0 and reports finger 1 as Ended; the frame after, that entry is gone.
    std::size_t previousDown = 0;
    for (auto& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) ++previousDown;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        Touch t;
        t.fingerId = static_cast<int>(i);
        t.position = fingers_[i];
        if (i < previousDown) {
            t.deltaPosition = fingers_[i] - touches_[i].position;
            t.phase = t.deltaPosition == glm::vec2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        next.push_back(t);
    }
    for (std::size_t i = fingers_.size(); i < previousDown; ++i) {
        Touch t = touches_[i];
        t.deltaPosition = glm::vec2(0.f);
        t.phase = TouchPhase::Ended;
        next.push_back(t);
    }
    touches_ = std::move(next);
}

void Input::EndFrame() {
    pressed_.clear();
    released_.clear();
    mousePressed_.clear();
    mouseReleased_.clear();
}

}  // namespace bd
