#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace bd {

class GameObject;
class MoneyCounter;

// A cash point: every entry of the car (tag "Player") into its trigger while `CanCollid` is
// false shows `CashPointWindow` and pays kPayout through the scene's money wallet.
class FinishCollision : public Component {
    BD_COMPONENT(FinishCollision)
  public:
    static constexpr std::int32_t kPayout = 100;

    bd::MoneyCounter* MoneyCounter = nullptr;
    GameObject* CashPointWindow = nullptr;
    bool CanCollid = false;

    void OnTriggerEnter(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
