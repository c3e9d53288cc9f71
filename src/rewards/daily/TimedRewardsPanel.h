#pragma once

#include <vector>

#include "platform/Component.h"

namespace bd {

class Button;
class Text;

// The timed rewards on the daily panel: for each of the rewards service's timed prizes, its
// claim button while it is due and the time left while it is not.
class TimedRewardsPanel : public Component {
    BD_COMPONENT(TimedRewardsPanel)
  public:
    // One entry per timed prize, in the service's order.
    std::vector<Text*> prizes;
    std::vector<Button*> buttons;
    std::vector<Text*> timers;

    void Update() override;
    void ClaimTimed(int index);
    void Describe(Describer& d) override;
};

}  // namespace bd
