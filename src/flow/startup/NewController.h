#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// Opens and closes the mode choice and opens the parking level list.
class NewController : public Component {
    BD_COMPONENT(NewController)
  public:
    GameObject* ModeSelect = nullptr;
    GameObject* ParkingLevelSelect = nullptr;

    void OnModeSelect();
    void OffModeSelect();
    void OnParkingLevelsSelect();
    void Describe(Describer& d) override;
};

}  // namespace bd
