#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/VehicleParams.h"

class btRigidBody;
class btVector3;

namespace bd {

class PhysicsWorld;
class PhysicsBody;

// What one wheel did in the last fixed step.
struct WheelState {
    bool grounded = false;
    glm::vec3 contactPoint{0.f};
    glm::vec3 contactNormal{0.f, 1.f, 0.f};
    void* groundUser = nullptr;  // user pointer of what the wheel stands on
    BodyHandle groundBody;
    float suspensionLength = 0.f;  // connection point to wheel centre, m
    float load = 0.f;              // suspension force, N
    // Side-slip angle of the tyre in radians: atan(lateral slip velocity / max(|forward
    // speed|, 2.5 m/s)); sign: positive when the contact patch slides to the wheel's right.
    // Hard cornering past the tyres' grip or a hand-brake slide exceeds 0.14; 0 in the air.
    float sidewaysSlip = 0.f;
    // Longitudinal slip, -1..1: positive when the wheel spins faster than the ground passes
    // (drive wheelspin), negative when slower (braking lock; -1 fully locked at speed).
    float forwardSlip = 0.f;
    float lateralSpeed = 0.f;     // m/s of the contact patch along the wheel axle
    float forwardSpeed = 0.f;     // m/s of the contact patch along the wheel heading
    float driveForce = 0.f;       // N asked of this wheel by the engine (negative = reverse)
    float brakeForce = 0.f;       // N of brake on this wheel (service + hand brake)
    float steerAngle = 0.f;       // rad, positive turns right
    float angularVelocity = 0.f;  // rad/s about the axle, positive rolling forward
    float spinAngle = 0.f;        // rad, accumulated for drawing
    bool locked = false;          // held by the hand brake while the car moves
};

// A raycast-suspension car: a chassis rigid body (owned by the world, reported in contacts
// and ray hits with the vehicle's user pointer) and N wheels that cast rays down to find the
// ground and push the chassis with suspension and tyre forces every fixed step.
// Created and destroyed through PhysicsWorld::CreateVehicle / DestroyVehicle.
class Vehicle {
  public:
    Vehicle(PhysicsWorld& world, VehicleHandle handle, const VehicleParams& params,
            const glm::vec3& position, const glm::quat& rotation, void* user, int layer);
    ~Vehicle();
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    VehicleHandle Handle() const { return handle_; }
    BodyHandle Chassis() const { return chassis_; }
    PhysicsBody* ChassisBody() const;
    const VehicleParams& Params() const { return params_; }

    // Driver inputs: throttle -1..1 (negative brakes, then reverses), steer -1..1 (positive
    // right), hand brake. Ignored (read as 0) while CanDrive is false.
    void SetInputs(float throttle, float steer, bool handBrake);
    void SetThrottle(float t);
    void SetSteer(float s);
    void SetHandBrake(bool on);
    float ThrottleInput() const { return throttle_; }
    float SteerInput() const { return steer_; }
    bool HandBrakeInput() const { return handBrake_; }

    // With the engine off the car gets no drive force (brakes still work).
    void SetEngineOn(bool on) { engineOn_ = on; }
    bool EngineOn() const { return engineOn_; }
    void SetCanDrive(bool can) { canDrive_ = can; }
    bool CanDrive() const { return canDrive_; }

    // Behaviour preset by number (0 normal, 1 sport, 2 drift); unknown numbers give 0.
    void SetBehaviourPreset(int index);
    // How well the road holds the tyres, of a dry road (a wet one holds less): scales every
    // tyre's grip, whatever the preset. Kept within 0.1 to 1.5.
    void SetSurfaceGrip(float factor);
    float SurfaceGrip() const { return surfaceGrip_; }
    int BehaviourPresetIndex() const { return preset_->index; }

    // Direct per-wheel control for controllers that drive the wheels themselves: while on,
    // the inputs above are ignored and each wheel uses the drive force (N), brake force (N)
    // and steer angle (rad) set here.
    void SetDirectWheelControl(bool on) { direct_ = on; }
    bool DirectWheelControl() const { return direct_; }
    void SetWheelDrive(std::size_t wheel, float force);
    void SetWheelBrake(std::size_t wheel, float force);
    void SetWheelSteer(std::size_t wheel, float angle);

    // Speed in km/h, never negative: |velocity along the heading| * 3.6.
    float SpeedKmh() const;
    // Signed velocity along the heading, m/s (negative when rolling backwards).
    float ForwardSpeed() const;
    // Sets the chassis velocity to that speed along its heading (negative = backwards).
    void SetSpeedAlongHeading(float kmh);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 Forward() const;
    // Places the car, stops it, and restarts interpolation.
    void Teleport(const glm::vec3& position, const glm::quat& rotation);

    std::size_t WheelCount() const { return wheels_.size(); }
    const WheelDesc& WheelDescription(std::size_t i) const { return wheels_[i]; }
    const WheelState& Wheel(std::size_t i) const { return state_[i]; }
    // World pose of a wheel for drawing (centre and rotation with steering and spin), from
    // the interpolated chassis pose by default.
    glm::vec3 WheelPosition(std::size_t i, bool interpolated = true) const;
    glm::quat WheelRotation(std::size_t i, bool interpolated = true) const;
    bool AnyWheelGrounded() const;

    // Layers the wheels stand on (default: all).
    void SetGroundMask(std::uint32_t mask) { groundMask_ = mask; }

    // One fixed step: rays, suspension, tyres; called by the world before Bullet's step.
    void Step(float dt);

  private:
    struct WheelWork;
    struct Effective {
        float engineForce, brakeForce, handBrakeForce, handBrakeGrip, maxSteer;
        std::vector<float> grip;       // per wheel
        std::vector<float> slideGrip;  // per wheel
    };
    struct StepFrame;
    struct Demand;
    void ApplyPreset();
    float MaxSteerAt(float speed) const;
    float SteerAngleOf(std::size_t wheel, float angle) const;
    // The parts of Step, in order.
    bool WantsToMove(float throttle, float steer) const;
    void SteerTowards(float steer, float speed, float dt);
    Demand DemandOf(float throttle, float speed) const;
    void SetWheelForces(const Demand& demand, bool handBrake);
    int CastWheels(const StepFrame& frame);  // rays and suspension loads; the grounded count
    void TyreForces(std::size_t wheel, const StepFrame& frame, const Demand& demand, float share);
    void ApplyWheelImpulses(const StepFrame& frame);
    void ApplyDrag(btRigidBody& body, float dt) const;
    // Velocity of the chassis at `rel` from its centre of mass, relative to what the wheel
    // stands on when that moves.
    static btVector3 ContactVelocity(const StepFrame& frame, const WheelWork& work,
                                     const btVector3& rel);

    PhysicsWorld& world_;
    VehicleHandle handle_;
    VehicleParams params_;
    BodyHandle chassis_;
    std::vector<WheelDesc> wheels_;
    std::vector<WheelState> state_;
    std::vector<float> directDrive_, directBrake_, directSteer_;
    std::vector<WheelWork> work_;
    const BehaviourPreset* preset_;
    Effective eff_{};
    std::uint32_t groundMask_ = kAllLayers;
    float throttle_ = 0.f, steer_ = 0.f;
    bool handBrake_ = false;
    bool engineOn_ = true;
    bool canDrive_ = true;
    bool direct_ = false;
    float steerAngle_ = 0.f;  // current base angle of the steered wheels
    float fixedAxleZ_ = 0.f;  // middle of the unsteered wheels, for Ackermann steering
    bool hasFixedAxle_ = false;
    float wheelbase_ = 0.f;  // steered to unsteered axle
    float frontGrip_ = 1.f;  // mean friction of the steered wheels, preset included
    float surfaceGrip_ = 1.f;
};

}  // namespace bd
