/*
 * Holds the scene's vehicle choices. The preset is passed on to the physics world, while the
 * controller type and mobile scheme are run through a temporary VehicleControlSettings and kept
 * here as numbers.
 */
#include "platform/vehicle/BehaviourSwitch.h"

#include "platform/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"
#include "platform/physics/VehicleParams.h"

namespace bd {

void BehaviourSwitch::SetPreset(int number) {
    preset = number;
    scene().physics().world().SetBehaviourPreset(number);
}

void BehaviourSwitch::SetControllerType(int number) {
    VehicleControlSettings s;
    s.SetControllerType(number);
    // Keeps the type the settings ended up with, which need not be the number asked for.
    controllerType = static_cast<int>(s.controllerType);
}

void BehaviourSwitch::SetMobileScheme(int number) {
    VehicleControlSettings s;
    if (s.SetMobileScheme(number)) mobileScheme = number;
}

// A preset set as a field with the scene reaches the cars when the scene starts.
void BehaviourSwitch::Start() { SetPreset(preset); }

void BehaviourSwitch::Describe(Describer& d) {
    // Changing this field after Start does not reach the physics world; the SetPreset op does.
    d.Field("preset", preset);
    d.Field("controllerType", controllerType);
    d.Field("mobileScheme", mobileScheme);
    d.Op("SetPreset", [this](int n) { SetPreset(n); });
    d.Op("SetControllerType", [this](int n) { SetControllerType(n); });
    d.Op("SetMobileScheme", [this](int n) { SetMobileScheme(n); });
}

}  // namespace bd
