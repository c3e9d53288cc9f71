#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;
class Scene;

// Ends the driving of a level: hides the driving controls (`controls`, else the object named
// `controlsName`, which is then remembered in `controls`) and stops the player car where it
// stands, unable to drive.
void StopDriving(Scene& scene, GameObject*& controls, const std::string& controlsName);

// A result panel's part: whenever its object is shown, the driving of the level ends.
class StopDrivingOnShow : public Component {
    BD_COMPONENT(StopDrivingOnShow)
  public:
    GameObject* drivingControls = nullptr;
    std::string drivingControlsName;

    void OnEnable() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
