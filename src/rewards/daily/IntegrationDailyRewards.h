#pragma once

#include "platform/Component.h"

namespace bd {

class MoneyCounter;

// Pays the daily rewards service's claims into the money wallet while it is shown.
class IntegrationDailyRewards : public Component {
    BD_COMPONENT(IntegrationDailyRewards)
  public:
    bd::MoneyCounter* MoneyCounter = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    // Pays the prize of day `day` as money, whatever its unit.
    void OnClaimPrizeDailyRewards(int day);
    void Describe(Describer& d) override;

  private:
    int subscription_ = 0;
};

}  // namespace bd
