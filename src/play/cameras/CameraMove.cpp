/*
 * Orbits the camera round a target, using heading x, pitch y and a distance. Start takes the
 * angles from the current view and begins a routine that looks for the object tagged "Player"
 * after a short wait; from then on Update searches again whenever the target is gone. While
 * following, Update applies drag input, limits the pitch, works out the goal position and moves
 * the camera towards it. In the garage nothing is searched for, so the target has to be set from
 * elsewhere.
 */
#include "play/cameras/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "play/cameras/OrbitAngles.h"

namespace bd {
namespace {

constexpr double kFindTargetAfter = 0.3;  // seconds: the level's car has been created by then

// Touch movement with y pointing up the screen, as the turning rates expect.
glm::vec2 Upward(glm::vec2 screenMovement) { return {screenMovement.x, -screenMovement.y}; }

}  // namespace

void CameraMove::Start() {
    glm::vec2 angles = HeadingAndPitch(gameObject().WorldRotation());
    x = angles.x;
    y = angles.y;
    // Update sets the rotation itself, so physics must not turn the camera as well.
    if (auto* body = gameObject().GetComponent<Rigidbody>()) body->freezeRotation = true;
    // Until this is set, OnEnable leaves the launch of the routine to Start.
    started_ = true;
    StartRoutine("StartUp", StartUp());
}

void CameraMove::OnEnable() {
    // Hiding the camera ends the routine; shown again, it waits for the car once more.
    if (started_ && !searched_) StartRoutine("StartUp", StartUp());
}

Routine CameraMove::StartUp() {
    co_await WaitForSeconds(kFindTargetAfter);
    if (!isGarage) target_.Reset(scene().FindWithTag("Player"));
    // Replaces the heading Start read from the view, in the garage too.
    x = newXValue;
    // Set last: it lets Update search for a lost target and stops OnEnable from running the
    // routine again.
    searched_ = true;
}

void CameraMove::Update() {
    // A replaced car is followed again.
    if (!target_ && !isGarage && searched_) target_.Reset(scene().FindWithTag("Player"));
    GameObject* t = target_.get();
    // Without dragging or followAlways, a target and a Camera on this object, the view stays as it
    // is.
    if (!(canDrag || followAlways) || !t || !camera_.On(gameObject())) return;
    // The garage's view may have been turned by another camera meanwhile: a new drag starts
    // from the view on the screen.
    if (isGarage && canDrag && !wasDragging_) PickUpView(*t);
    wasDragging_ = canDrag;
    if (canDrag) TakeInput();
    // Limited after the input and before the rotation is built, so no frame shows a pitch outside
    // the limits.
    y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    const glm::quat rotation = EulerDegrees(y, x, 0.f);
    // Steps back from the target along the view direction, then up by yOffset. With both angles 0
    // and distance 6 the goal is 6 along negative z from the target, plus the offset.
    const glm::vec3 goal = rotation * glm::vec3(0.f, 0.f, -distance) + t->WorldPosition() +
                           glm::vec3(0.f, yOffset, 0.f);
    // The share of the remaining way covered in this update: at 0.1 a gap of 10 shrinks to 9, then
    // 8.1. The clamp prevents overshooting the goal. Rotation is not smoothed.
    const float k = std::clamp(static_cast<float>(cameraSpeed), 0.f, 1.f);
    GameObject& self = gameObject();
    self.SetWorldPosition(glm::mix(self.WorldPosition(), goal, k));
    self.SetWorldRotation(rotation);
}

void CameraMove::PickUpView(const GameObject& t) {
    glm::vec2 angles = HeadingAndPitch(gameObject().WorldRotation());
    x = angles.x;
    // Writes an upper-half angle as a negative pitch, so 350 becomes -10.
    y = angles.y > 180.f ? angles.y - 360.f : angles.y;
    // Measured to the raised point that Update orbits, so the offset is not counted twice.
    distance = glm::distance(gameObject().WorldPosition(),
                             t.WorldPosition() + glm::vec3(0.f, yOffset, 0.f));
}

void CameraMove::TakeInput() {
    const Input& in = input();
    // Zooms in proportion to the distance: a scroll of 0.1 adds 1 at distance 10, but 0.5 at
    // distance 5.
    distance += in.GetAxis("Mouse ScrollWheel") * distance;
    // std::clamp needs its lower bound first, so the limits are sorted in case they were entered
    // the other way round.
    distance = std::clamp(distance, std::min(minDistance, maxDistance),
                          std::max(minDistance, maxDistance));
    const int fingers = in.touchCount();
    if (fingers == 1 && in.GetTouch(0).phase == TouchPhase::Moved) {
        touch = in.GetTouch(0);
        glm::vec2 moved = Upward(touch.deltaPosition);
        // A movement of 10 with xSpeed 50 turns the heading by 10 * 50 * 0.02 = 10 degrees.
        x += moved.x * xSpeed * 0.02f;
        y -= moved.y * ySpeed * 0.02f;
    }
    if (fingers > 1 &&
        (in.GetTouch(0).phase == TouchPhase::Moved || in.GetTouch(1).phase == TouchPhase::Moved)) {
        const Touch& a = in.GetTouch(0);
        const Touch& b = in.GetTouch(1);
        // The gap between the fingers decides only the direction; the step's size comes from how
        // differently they moved. Two fingers moving in parallel have equal deltas and so do not
        // zoom.
        curDist = glm::distance(a.position, b.position);
        // Fingers spreading move the camera away; the clamp above applies next frame.
        float step = glm::distance(a.deltaPosition, b.deltaPosition) * pinchSpeed / 10.f;
        distance += curDist > lastDist ? step : -step;
        lastDist = curDist;
    }
    if (fingers == 2) {
        x += in.GetAxis("Mouse X") * xSpeed * 0.02f;
        y -= in.GetAxis("Mouse Y") * ySpeed * 0.02f;
    }
}

void CameraMove::Describe(Describer& d) {
    d.Property("target", [this] { return Value(target()); });
    d.Field("distance", distance);
    d.Field("cameraSpeed", cameraSpeed);
    d.Field("xSpeed", xSpeed);
    d.Field("ySpeed", ySpeed);
    d.Field("pinchSpeed", pinchSpeed);
    d.Field("lastDist", lastDist);
    d.Field("curDist", curDist);
    d.Field("yMinLimit", yMinLimit);
    d.Field("yMaxLimit", yMaxLimit);
    d.Field("minDistance", minDistance);
    d.Field("maxDistance", maxDistance);
    d.Field("x", x);
    d.Field("y", y);
    d.Field("canDrag", canDrag);
    d.Field("isGarage", isGarage);
    d.Field("newXValue", newXValue);
    d.Field("yOffset", yOffset);
    d.Field("followAlways", followAlways);
}

}  // namespace bd
