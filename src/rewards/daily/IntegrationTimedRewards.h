#pragma once

#include "platform/Component.h"

namespace bd {

class MoneyCounter;
class T_Cups;

// Pays the timed rewards service's claims while it is shown: "COINS" as money, "CUPS" as cups,
// any other unit not at all (it still counts in the running total).
class IntegrationTimedRewards : public Component {
    BD_COMPONENT(IntegrationTimedRewards)
  public:
    bd::MoneyCounter* MoneyCounter = nullptr;
    bd::T_Cups* T_Cups = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnClaimPrizeTimedRewards(int index);
    void Describe(Describer& d) override;

  private:
    int subscription_ = 0;
};

}  // namespace bd
