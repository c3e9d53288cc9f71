#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// Shows the badge on the garage's daily reward button while a daily or timed prize is due.
class RewardsBadge : public Component {
    BD_COMPONENT(RewardsBadge)
  public:
    GameObject* badge = nullptr;

    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
