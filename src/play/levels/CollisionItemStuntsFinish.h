#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;
class ParkingJudge;

// A finish that only shows `FinishSuccess` when the car (tag "Player") enters its trigger
// while `CanCollid` is false; it records nothing.
class CollisionItemStuntsFinish : public Component {
    BD_COMPONENT(CollisionItemStuntsFinish)
  public:
    GameObject* FinishSuccess = nullptr;
    // The level's judge on the object tagged "Manager", found at the start; nothing uses it.
    ParkingJudge* triggerManager = nullptr;
    bool CanCollid = false;

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
