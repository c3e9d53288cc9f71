#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;
class MoneyCounter;

// Pays the cash prize of a watched rewarded advertisement: the ad integration writes
// "RewardedAwarded" = 1, and the next frame adds 1000 to the money wallet and clears the flag.
class CashRewardController : public Component {
    BD_COMPONENT(CashRewardController)
  public:
    MoneyCounter* tMoney = nullptr;
    GameObject* EarnWindow = nullptr;

    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
