#pragma once

#include "platform/CachedComponent.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/Widget.h"

namespace bd {

class Image;
class PointerArea;

// The kit's on-screen steering wheel: the pointer (mouse or finger) that presses the
// PointerArea of its object turns it around the area's centre, up to `maximumSteeringAngle`
// either way; let go, it springs back to the centre at `wheelReleasedSpeed`. It turns the
// Image of its object so the player sees the angle, and reports the angle as a clamped value
// from -1 (full left) to +1 (full right).
class SteeringWheel : public Component {
    BD_COMPONENT(SteeringWheel)
  public:
    float maximumSteeringAngle = 200.f;  // degrees
    float wheelReleasedSpeed = 400.f;    // degrees per second
    float angle = 0.f;                   // runtime: degrees, clockwise on the screen
    // The wheel was taken hold of (a driving control is in use).
    Event<> onGrab;

    // The angle over its maximum, -1 to +1 (0 when the maximum is not a positive number).
    float GetClampedValue() const;
    bool held() const { return held_; }

    void Update() override;
    void OnDisable() override;
    void Describe(Describer& d) override;

  private:
    void Follow(const CanvasBox& area, glm::vec2 pointer, bool grabbed);
    void SpringBack();
    void ShowAngle();

    CachedComponent<PointerArea> area_;  // on its object, as is the image it turns
    CachedComponent<Image> image_;
    bool held_ = false;
    float lastPointerAngle_ = 0.f;
    bool hasPointerAngle_ = false;
};

}  // namespace bd
