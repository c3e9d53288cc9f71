#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;
class VehicleSelect;

// The customisation screen's lock notice: each time the screen opens, the notice covers its
// options, and VehicleSelect lifts it when the shown car is owned (GoToCustomize). It sits on
// the screen's panel, so every way of opening the screen keeps the notice right.
class CustomizeLock : public Component {
    BD_COMPONENT(CustomizeLock)
  public:
    VehicleSelect* select = nullptr;
    GameObject* notice = nullptr;

    void OnEnable() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
