#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// A mission point: the car (tag "Player") entering its trigger shows `OptionsPanel`; any
// object leaving it hides the panel. Nothing happens while `CanCollid` is set.
class CollisionItemMissionA : public Component {
    BD_COMPONENT(CollisionItemMissionA)
  public:
    GameObject* OptionsPanel = nullptr;
    bool CanCollid = false;

    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
