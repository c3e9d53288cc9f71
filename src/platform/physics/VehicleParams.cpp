/*
 * Turns the layout fields of a VehicleParams into four wheel descriptions and holds the constant
 * table of behaviour presets. Spring rate, damping and mounting height follow from the mass and a
 * target bounce frequency, so heavier cars get stiffer springs by themselves. The index setters
 * check the range before they cast or store a number.
 */
#include "platform/physics/VehicleParams.h"

#include <algorithm>
#include <cmath>

namespace bd {

std::vector<WheelDesc> BuildFourWheels(const VehicleParams& params) {
    const float cornerMass = params.mass / 4.f;
    const float omega = 2.f * 3.14159265f * std::max(0.1f, params.suspensionFrequency);
    // From k = m * omega^2: 1200 kg gives 300 kg a corner, and 1.8 Hz gives about 38400 N/m.
    const float k = cornerMass * omega * omega;
    const float c = 2.f * params.suspensionDampingRatio * std::sqrt(k * cornerMass);
    // The mass cancels out, so sag depends on frequency alone: about 0.077 m at 1.8 Hz.
    const float sag = cornerMass * 9.81f / k;
    // At rest under the car's own weight the wheel centres sit one radius above the ground.
    const float y = params.wheelRadius + params.suspensionRestLength - sag;
    const float x = params.track * 0.5f;
    const float zf = params.wheelbase * 0.5f + params.axleOffset;
    const float zr = -params.wheelbase * 0.5f + params.axleOffset;

    std::vector<WheelDesc> wheels(4);
    const glm::vec3 points[4] = {{-x, y, zf}, {x, y, zf}, {-x, y, zr}, {x, y, zr}};
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        WheelDesc& w = wheels[i];
        w.connectionPoint = points[i];
        w.radius = params.wheelRadius;
        w.suspensionRestLength = params.suspensionRestLength;
        w.suspensionTravel = params.suspensionTravel;
        w.stiffness = k;
        w.damping = c;
        w.steered = front;
        // For Front and Rear the two comparisons must agree: with Rear, a rear wheel gives false
        // == false, so it is driven.
        w.driven = params.drive == DriveLayout::All || (front == (params.drive == DriveLayout::Front));
        w.handBrake = !front;
        w.frictionSlip = front ? params.frontGrip : params.rearGrip;
    }
    return wheels;
}

namespace {

// Rows are looked up by position, so each row's index field must equal its place in the table.
const BehaviourPreset kPresets[kBehaviourPresetCount] = {
    // index, name, engine, brake, front grip, rear grip, hand-brake grip, steer, rear slide
    {0, "normal", 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f},
    {1, "sport", 1.4f, 1.2f, 1.2f, 1.2f, 1.f, 1.f, 1.f},
    {2, "drift", 1.15f, 1.f, 1.05f, 0.85f, 0.85f, 1.1f, 0.85f},
};

}  // namespace

const BehaviourPreset& GetBehaviourPreset(int index) {
    if (index < 0 || index >= kBehaviourPresetCount) index = 0;
    return kPresets[index];
}

bool VehicleControlSettings::SetBehaviourPreset(int index) {
    bool known = index >= 0 && index < kBehaviourPresetCount;
    behaviourPreset = known ? index : 0;
    return known;
}

bool VehicleControlSettings::SetControllerType(int index) {
    // The range check relies on Custom staying the last enumerator.
    bool known = index >= 0 && index <= static_cast<int>(ControllerType::Custom);
    controllerType = known ? static_cast<ControllerType>(index) : ControllerType::Keyboard;
    return known;
}

bool VehicleControlSettings::SetMobileScheme(int index) {
    if (index < 0 || index > static_cast<int>(MobileScheme::Joystick)) return false;
    mobileScheme = static_cast<MobileScheme>(index);
    return true;
}

}  // namespace bd
