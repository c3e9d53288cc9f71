/*
 * Turns pointer drags into a steering angle. While the PointerArea is dragged, Update adds the
 * pointer's change of direction around the centre to the angle; otherwise it moves the angle back
 * towards zero. Either way the Image then takes the angle.
 */
#include "platform/carkit/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerArea.h"

namespace bd {
namespace {

// A pointer this close to the centre (share of the wheel's radius) gives no usable angle.
constexpr float kDeadCentre = 0.12f;

// Brings a difference of angles into -180 up to but not including 180. A pointer going from 170 to
// -170 degrees gives -340, which becomes +20: the short way round.
float Wrapped(float degrees) {
    degrees = std::fmod(degrees + 180.f, 360.f);
    return (degrees < 0.f ? degrees + 360.f : degrees) - 180.f;
}

}  // namespace

float SteeringWheel::GetClampedValue() const {
    // Written as a negated comparison so that a NaN maximum also ends here.
    if (!(maximumSteeringAngle > 0.f) || !std::isfinite(angle)) return 0.f;
    return std::clamp(angle / maximumSteeringAngle, -1.f, 1.f);
}

void SteeringWheel::Update() {
    auto* area = area_.On(gameObject());
    if (area && area->dragging()) {
        bool grabbed = !held_;
        held_ = true;
        Follow(Resolve(area->rect), area->position(), grabbed);
        if (grabbed) onGrab.Invoke();
    } else {
        held_ = false;
        hasPointerAngle_ = false;
        SpringBack();
    }
    ShowAngle();
}

void SteeringWheel::Follow(const CanvasBox& box, glm::vec2 pointer, bool grabbed) {
    glm::vec2 centre(box.left + box.width * 0.5f, box.top + box.height * 0.5f);
    glm::vec2 arm = pointer - centre;
    if (glm::length(arm) < kDeadCentre * std::min(box.width, box.height) * 0.5f) {
        // Forgetting the last angle makes the next usable one a new reference, so crossing the
        // centre does not jerk the wheel.
        hasPointerAngle_ = false;
        return;
    }
    // Canvas y points down, so this angle grows clockwise on the screen.
    float pointerAngle = glm::degrees(std::atan2(arm.y, arm.x));
    // The first angle of a grab only sets the reference: the wheel does not jump to the pointer.
    if (hasPointerAngle_ && !grabbed) {
        float limit = std::isfinite(maximumSteeringAngle) ? std::fabs(maximumSteeringAngle) : 0.f;
        float turned = std::isfinite(angle) ? angle : 0.f;
        angle = std::clamp(turned + Wrapped(pointerAngle - lastPointerAngle_), -limit, limit);
    }
    lastPointerAngle_ = pointerAngle;
    hasPointerAngle_ = true;
}

void SteeringWheel::SpringBack() {
    if (!std::isfinite(angle)) angle = 0.f;
    float step = std::isfinite(wheelReleasedSpeed) ? std::fabs(wheelReleasedSpeed) : 0.f;
    step *= static_cast<float>(time().deltaTime);
    // Stops at zero instead of swinging past it: 3 degrees left with a step of 6 gives 0.
    angle = angle > 0.f ? std::max(0.f, angle - step) : std::min(0.f, angle + step);
}

void SteeringWheel::ShowAngle() {
    if (auto* image = image_.On(gameObject())) image->angle = angle;
}

void SteeringWheel::OnDisable() {
    held_ = false;
    hasPointerAngle_ = false;
    angle = 0.f;
    ShowAngle();
}

void SteeringWheel::Describe(Describer& d) {
    d.Field("maximumSteeringAngle", maximumSteeringAngle);
    d.Field("wheelReleasedSpeed", wheelReleasedSpeed);
    d.Field("angle", angle);
    d.Property("held", [this] { return Value(held_); });
    d.Property("clampedValue", [this] { return Value(static_cast<double>(GetClampedValue())); });
}

}  // namespace bd
