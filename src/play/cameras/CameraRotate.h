#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"

namespace bd {

// A free orbit camera for the mouse or a finger: dragging turns the camera around its target
// point, the mouse wheel (or the middle button with Left Alt and Left Control) zooms, and
// left alone past `rotateOnOff` it starts turning slowly by itself (0 or less: never). Each
// time it is shown it takes the camera's pose as it finds it.
class CameraRotate : public Component {
    BD_COMPONENT(CameraRotate)
  public:
    GameObject* targetObject = nullptr;
    glm::vec3 targetOffset{0.f};
    float averageDistance = 5.f;
    float maxDistance = 20.f;
    float minDistance = 0.6f;
    float xSpeed = 200.f;
    float ySpeed = 200.f;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomSpeed = 40;
    float zoomDampening = 5.f;
    float rotateOnOff = 1.f;
    float xDeg = 0.f;
    float yDeg = 0.f;
    float currentDistance = 0.f;
    float desiredDistance = 0.f;
    glm::quat currentRotation{1.f, 0.f, 0.f, 0.f};
    glm::quat desiredRotation{1.f, 0.f, 0.f, 0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 position{0.f};
    float idleTimer = 0.f;
    float idleSmooth = 0.f;

    // Takes the camera's pose; runs at the start and each time the component is shown.
    void Init();

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Describe(Describer& d) override;

  private:
    void Turn(float factor);
    bool started_ = false;
};

}  // namespace bd
