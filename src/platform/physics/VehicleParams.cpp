#include "platform/physics/VehicleParams.h"

#include <algorithm>
#include <cmath>

namespace bd {

std::vector<WheelDesc> BuildFourWheels(const VehicleParams& carSpec) {
    const float cornerMass = carSpec.mass / 4.f;
    const float omega = 2.f * 3.14159265f * std::max(0.1f, carSpec.suspensionFrequency);
    const float k = cornerMass * omega * omega;
    const float c = 2.f * carSpec.suspensionDampingRatio * std::sqrt(k * cornerMass);
    const float sag = cornerMass * 9.81f / k;
    // At rest under the car's own weight the wheel centres sit one radius above the ground.
    const float y = carSpec.wheelRadius + carSpec.suspensionRestLength - sag;
    const float x = carSpec.track * 0.5f;
    const float zf = carSpec.wheelbase * 0.5f + carSpec.axleOffset;
    const float zr = -carSpec.wheelbase * 0.5f + carSpec.axleOffset;

    std::vector<WheelDesc> wheels(4);
    const glm::vec3 points[4] = {{-x, y, zf}, {x, y, zf}, {-x, y, zr}, {x, y, zr}};
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        WheelDesc& w = wheels[i];
        w.connectionPoint = points[i];
        w.radius = carSpec.wheelRadius;
        w.suspensionRestLength = carSpec.suspensionRestLength;
        w.suspensionTravel = carSpec.suspensionTravel;
        w.stiffness = k;
        w.damping = c;
        w.steered = front;
        w.driven = carSpec.drive == DriveLayout::All || (front == (carSpec.drive == DriveLayout::Front));
        w.handBrake = !front;
        w.frictionSlip = front ? carSpec.frontGrip : carSpec.rearGrip;
    }
    return wheels;
}

namespace {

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
