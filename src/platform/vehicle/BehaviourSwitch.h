#pragma once

#include "platform/Component.h"

namespace bd {

// The scene-wide vehicle settings: the behaviour preset every car of the scene drives with
// (0 normal, 1 sport, 2 drift; unknown numbers drive as 0), the controller type and the
// mobile control scheme (unknown schemes change nothing).
class BehaviourSwitch : public Component {
    BD_COMPONENT(BehaviourSwitch)
  public:
    int preset = 0;          // as last asked for
    int controllerType = 0;  // ControllerType number
    int mobileScheme = 0;    // MobileScheme number

    void SetPreset(int number);
    void SetControllerType(int number);
    void SetMobileScheme(int number);

    void Start() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
