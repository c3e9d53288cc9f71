/*
 * Orbits the camera round a target point, easing angle and distance towards wanted values instead
 * of jumping to them. Init seeds the angles, distances and rotations from the object's pose. After
 * that LateUpdate turns input into xDeg, yDeg and desiredDistance, has Turn ease the rotation, and
 * eases currentDistance itself. The position comes last because it is built from the eased
 * rotation and distance.
 */
#include "play/cameras/CameraRotate.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "play/cameras/OrbitAngles.h"

namespace bd {
namespace {

constexpr float kStep = 0.02f;  // the fixed step the rates are given for, per frame

// The unsigned angle between two directions, in degrees.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (!(la > 0.f) || !(lb > 0.f)) return 0.f;
    // Rounding can push the quotient just past 1, where acos gives not-a-number, hence the clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f)));
}

float Limited(float v, float lo, float hi) {
    // std::clamp is undefined when the low bound exceeds the high one, so limits given in reverse
    // are sorted first.
    return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

}  // namespace

void CameraRotate::Start() {
    started_ = true;
    Init();
}

void CameraRotate::OnEnable() {
    // Until Start has run this does nothing, so the first Init comes from Start.
    if (started_) Init();
}

void CameraRotate::Init() {
    GameObject& self = gameObject();
    const glm::quat pose = self.WorldRotation();
    if (!targetObject) {
        targetObject = scene().CreateObject("Cam Target");
        // The new target lies averageDistance straight ahead, so with no offset the position
        // worked out below is where the camera already stands.
        targetObject->transform.position =
            self.WorldPosition() + pose * glm::vec3(0.f, 0.f, 1.f) * averageDistance;
    }
    currentDistance = desiredDistance = averageDistance;
    rotation = currentRotation = desiredRotation = pose;
    xDeg = AngleBetween(glm::vec3(1.f, 0.f, 0.f), pose * glm::vec3(1.f, 0.f, 0.f));
    yDeg = AngleBetween(glm::vec3(0.f, 1.f, 0.f), pose * glm::vec3(0.f, 1.f, 0.f));
    position = targetObject->WorldPosition() -
               (rotation * glm::vec3(0.f, 0.f, 1.f) * currentDistance + targetOffset);
}

void CameraRotate::LateUpdate() {
    if (!targetObject) return;
    const Input& in = input();
    GameObject& self = gameObject();
    const float mouseX = in.GetAxis("Mouse X"), mouseY = in.GetAxis("Mouse Y");
    if (in.GetMouseButton(2) && in.GetKey("left alt") && in.GetKey("left ctrl")) {
        // The step scales with the distance: at 5 with zoomSpeed 40, a mouse movement of 1 takes
        // off 0.02 * 40 * 0.125 * 5 = 0.5.
        desiredDistance -=
            mouseY * kStep * static_cast<float>(zoomSpeed) * 0.125f * std::fabs(desiredDistance);
    } else if (in.GetMouseButton(0) || in.touchCount() > 0) {
        xDeg += mouseX * xSpeed * kStep;
        yDeg -= mouseY * ySpeed * kStep;
        // With zoomDampening 5 the factor is 0.1, so each frame covers a tenth of the turn still
        // left.
        Turn(zoomDampening * kStep);
        idleTimer = 0.f;
        idleSmooth = 0.f;
    } else {
        idleTimer += kStep;
        if (idleTimer > rotateOnOff && rotateOnOff > 0.f) {
            // The spin builds up gradually: idleSmooth first gains 0.02 * 0.005 = 0.0001 and stops
            // at 1, where xSpeed 200 gives 0.2 degrees a frame.
            idleSmooth = std::clamp(idleSmooth + (idleSmooth + kStep) * 0.005f, 0.f, 1.f);
            xDeg += idleSmooth * xSpeed * 0.001f;
        }
        Turn(zoomDampening * kStep * 2.f);
    }
    desiredDistance -= in.GetAxis("Mouse ScrollWheel") * kStep * static_cast<float>(zoomSpeed) *
                       std::fabs(desiredDistance);
    desiredDistance = Limited(desiredDistance, minDistance, maxDistance);
    currentDistance +=
        (desiredDistance - currentDistance) * std::clamp(zoomDampening * kStep, 0.f, 1.f);
    position = targetObject->WorldPosition() -
               (rotation * glm::vec3(0.f, 0.f, 1.f) * currentDistance + targetOffset);
    self.SetWorldPosition(position);
}

void CameraRotate::Turn(float factor) {
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    desiredRotation = EulerDegrees(yDeg, xDeg, 0.f);
    // Easing starts from the rotation the object has now, so a turn made elsewhere is carried on
    // from, not undone at once.
    currentRotation = gameObject().WorldRotation();
    rotation = NormalisedLerp(currentRotation, desiredRotation, factor);
    gameObject().SetWorldRotation(rotation);
}

void CameraRotate::Describe(Describer& d) {
    d.Field("targetObject", targetObject);
    d.Field("averageDistance", averageDistance);
    d.Field("maxDistance", maxDistance);
    d.Field("minDistance", minDistance);
    d.Field("xSpeed", xSpeed);
    d.Field("ySpeed", ySpeed);
    d.Field("yMinLimit", yMinLimit);
    d.Field("yMaxLimit", yMaxLimit);
    d.Field("zoomSpeed", zoomSpeed);
    d.Field("zoomDampening", zoomDampening);
    d.Field("rotateOnOff", rotateOnOff);
    d.Field("xDeg", xDeg);
    d.Field("yDeg", yDeg);
    d.Field("currentDistance", currentDistance);
    d.Field("desiredDistance", desiredDistance);
    d.Field("idleTimer", idleTimer);
    d.Field("idleSmooth", idleSmooth);
}

}  // namespace bd
