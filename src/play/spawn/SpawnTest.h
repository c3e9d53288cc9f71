#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bd {

// A test bench for the vehicle layer in the free-driving scene: respawns the chosen car where
// the current one stands, and passes the behaviour preset, controller type and mobile control
// scheme on to the vehicle layer (the scene's BehaviourSwitch).
class SpawnTest : public Component {
    BD_COMPONENT(SpawnTest)
  public:
    std::vector<std::string> selectableVehicles;  // car template names
    int selectedVehicleIndex = 0;
    int selectedBehaviorIndex = 0;

    void Spawn();
    void SelectVehicle(int index) { selectedVehicleIndex = index; }
    void SetBehavior(int index) { selectedBehaviorIndex = index; }
    void InitBehavior();
    void SetController(int index);
    // 0 touch screen, 1 gyro, 2 steering wheel, 3 joystick; other numbers change nothing.
    void SetMobileController(int index);
    void RestartScene();
    void Quit();

    void Start() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
