#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/VehicleParams.h"

namespace bd {

class ScenePhysics;
class Vehicle;

// Where a wheel touches the ground, as of the last fixed step.
struct WheelHit {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    GameObject* collider = nullptr;  // what the wheel stands on
    float force = 0.f;               // suspension load, N
    float sidewaysSlip = 0.f;        // side-slip angle, rad; past 0.14 the tyre skids
    float forwardSlip = 0.f;         // -1 (locked) .. 1 (spinning)
};

// One wheel of a car: a suspension hanging from this object's position (plus `center`) along
// the car's down axis, and a tyre. The car's VehicleController gathers the wheel colliders of
// its children into one raycast vehicle; from then on this component reads and drives that
// vehicle's wheel. Torques and the steer angle set here drive the wheel directly (the car's
// throttle, steering and hand brake are then ignored until a driver input takes over again).
// The fields up to `grip` are read when the car makes its vehicle.
class WheelCollider : public Component {
    BD_COMPONENT(WheelCollider)
  public:
    glm::vec3 center{0.f};            // top of the suspension, in this object's frame
    float radius = 0.33f;             // m
    float suspensionDistance = 0.5f;  // longest reach of the suspension, m
    float suspensionSpring = 0.f;     // N/m; 0 lets the car choose from its corner load
    float suspensionDamper = 0.f;     // N s/m; 0 lets the car choose
    bool steered = false;
    bool driven = false;
    bool handBrake = false;
    float grip = 1.f;                  // tyre friction coefficient
    GameObject* wheelModel = nullptr;  // drawn wheel, moved to the wheel's pose every frame

    // The top of the suspension in world space and the car's up axis.
    glm::vec3 WorldCenter() const;
    glm::vec3 up() const;
    // Wheel centre and rotation (steer and spin) in world space; before the car has its
    // body, the wheel hangs at its longest reach.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    // False (and `hit` untouched) when the wheel is in the air or has no car.
    bool GetGroundHit(WheelHit& hit) const;
    bool isGrounded() const;

    // N m about the axle; driving or braking torque set here drives the wheel directly.
    float motorTorque() const;
    void SetMotorTorque(float torque);
    float brakeTorque() const;
    void SetBrakeTorque(float torque);
    // Degrees, positive turns right.
    float steerAngle() const;
    void SetSteerAngle(float degrees);
    float rpm() const;

    // The wheel in the car's frame, for a car whose root is `car`.
    WheelDesc DescIn(const GameObject& car) const;
    // Called by the car when it makes its vehicle: this is wheel `index` of it.
    void Bind(ScenePhysics& physics, VehicleHandle vehicle, std::size_t index);
    Vehicle* vehicle() const;

    void LateUpdate() override;
    void Describe(Describer& d) override;

  private:
    ScenePhysics* physics_ = nullptr;
    VehicleHandle vehicle_;
    std::size_t index_ = 0;
};

}  // namespace bd
