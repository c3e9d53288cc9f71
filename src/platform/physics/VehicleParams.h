#pragma once

// Data that describes a car for the vehicle physics: body, wheels, power, grip. Sixteen car
// templates are meant to be sixteen VehicleParams values. Plus the behaviour presets (0 normal,
// 1 sport, 2 drift) and the package's controller-type and mobile-scheme numbers.

#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace bd {

// One wheel: a raycast suspension hanging from a point of the chassis.
struct WheelDesc {
    // Top of the suspension in the car's local frame (origin = car root, +Z forward).
    glm::vec3 connectionPoint{0.f};
    float radius = 0.33f;
    // Natural length of the spring from the connection point to the wheel centre; the
    // suspension moves within rest length +/- travel.
    float suspensionRestLength = 0.35f;
    float suspensionTravel = 0.15f;
    float stiffness = 38000.f;  // N/m
    float damping = 3000.f;     // N s/m
    bool steered = false;       // turned by the steering input
    bool driven = false;        // receives engine force
    bool handBrake = false;     // locked and loosened by the hand brake (normally the rear)
    float frictionSlip = 1.f;   // tyre friction coefficient (peak force / load)
};

enum class DriveLayout { Front, Rear, All };

struct VehicleParams {
    // Body. The car root (its object origin) is on the ground under the middle of the car
    // when it stands at rest; the body collider is one box from the ground clearance up.
    float mass = 1200.f;  // kg
    float length = 4.3f, width = 1.8f, height = 1.4f;
    float groundClearance = 0.3f;
    float centreOfMassHeight = 0.45f;  // above the ground at rest
    float centreOfMassForward = 0.f;   // +Z offset of the centre of mass
    // Boxes of the body in the car's frame; when empty, one box from the ground clearance to
    // the roof over the length and width above.
    std::vector<BoxPart> bodyBoxes;

    // Wheel layout, used to build four wheels when `wheels` is empty.
    float wheelbase = 2.6f;
    float track = 1.55f;
    float wheelRadius = 0.33f;
    float axleOffset = 0.f;  // +Z shift of both axles relative to the middle of the body
    float suspensionRestLength = 0.35f;
    float suspensionTravel = 0.15f;
    float suspensionFrequency = 1.8f;     // Hz, sets the spring stiffness from the corner load
    float suspensionDampingRatio = 0.4f;  // of critical damping
    DriveLayout drive = DriveLayout::Rear;
    float frontGrip = 1.f;  // tyre friction coefficients
    float rearGrip = 1.1f;
    std::vector<WheelDesc> wheels;  // explicit wheels win over the layout above

    // Power and brakes.
    float engineForce = 5200.f;  // N at the driven wheels from standstill, full throttle
    float maxSpeedKmh = 180.f;
    float maxReverseKmh = 40.f;
    float reverseForceFactor = 0.6f;
    float brakeForce = 11000.f;      // N, all wheels together
    float handBrakeForce = 7000.f;   // N, the hand-braked wheels together
    float engineBrakeForce = 350.f;  // N when coasting with the engine on

    // Handling.
    float handBrakeGrip = 0.7f;  // lateral grip factor of hand-braked wheels while braked
    float maxSteerAngleDeg = 35.f;
    float highSpeedSteerFactor = 0.3f;  // steering left at maximum speed
    float steerSpeedDeg = 180.f;        // how fast the wheels turn to the input, deg/s
    // Reversing, the steered wheels trail: once they slide the car spins round. So a reversing
    // car turns no tighter than this share of the front tyres' grip holds.
    float reverseSteerGrip = 0.45f;
    float tyrePeakSlip = 0.12f;  // slip angle (rad) of the peak lateral force
    // Lateral force when sliding well past the peak, of the peak. Less at the front than at
    // the rear keeps a car stable at the limit (it runs wide instead of spinning).
    float frontSlideGrip = 0.8f;
    float rearSlideGrip = 1.f;
    float tyreCombined = 0.75f;    // how much longitudinal force eats into lateral grip (0..1)
    float dragCoefficient = 0.4f;  // N / (m/s)^2
    float rollingResistance = 0.015f;
    float rollInfluence = 0.25f;  // 0 = tyre side forces act at centre-of-mass height
    float angularDamping = 0.1f;
};

// The wheels the layout fields describe: front left, front right, rear left, rear right.
std::vector<WheelDesc> BuildFourWheels(const VehicleParams& params);

// Behaviour preset: scales applied on top of a VehicleParams. 0 normal, 1 sport (more power
// and grip), 2 drift (less rear grip, looser hand brake).
struct BehaviourPreset {
    int index = 0;
    const char* name = "normal";
    float engineScale = 1.f;
    float brakeScale = 1.f;
    float frontGripScale = 1.f;
    float rearGripScale = 1.f;
    float handBrakeGripScale = 1.f;
    float steerScale = 1.f;
    float slideGripScale = 1.f;  // of the rear tyres' grip past the peak
};

inline constexpr int kBehaviourPresetCount = 3;
// The preset of that number; an unknown number gives preset 0.
const BehaviourPreset& GetBehaviourPreset(int index);

// Controller type of the vehicle package (how a car reads its input) and mobile control
// scheme (which on-screen control steers). Kept here so the numbers mean one thing.
enum class ControllerType { Keyboard = 0, Mobile = 1, Gamepad = 2, Custom = 3 };
enum class MobileScheme { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

struct VehicleControlSettings {
    int behaviourPreset = 0;
    ControllerType controllerType = ControllerType::Keyboard;
    MobileScheme mobileScheme = MobileScheme::TouchScreen;

    // Unknown numbers fall back to 0 (preset, controller type); an unknown mobile scheme
    // changes nothing. Each returns whether the number was known.
    bool SetBehaviourPreset(int index);
    bool SetControllerType(int index);
    bool SetMobileScheme(int index);
};

}  // namespace bd
