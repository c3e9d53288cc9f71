#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// The garage's daily reward button: opens the daily reward panel.
class DailyReward : public Component {
    BD_COMPONENT(DailyReward)
  public:
    GameObject* DailyRewarded = nullptr;

    void OpenDailyReward();
    void Describe(Describer& d) override;
};

}  // namespace bd
