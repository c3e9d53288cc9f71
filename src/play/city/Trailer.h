#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

namespace bd {

class Rigidbody;
class WheelCollider;

// A towed trailer: keeps its drawn wheels on its physics wheels and, while hooked up, gives
// every wheel on the ground a small drive torque. Switching it on or off switches its flashing
// lights (on its object) and whether its hitch lets it touch the towing car.
class Trailer : public Component {
    BD_COMPONENT(Trailer)
  public:
    static constexpr float kDriveTorque = 0.5f;

    std::vector<WheelCollider*> Wheel_Colliders;
    std::vector<GameObject*> Wheel_Transforms;  // in the order of Wheel_Colliders
    Rigidbody* rigid = nullptr;                 // its own body, found when the scene starts
    glm::vec3 centerOfMass{0.f};
    bool isActive = false;

    void SetActive(bool state);

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
