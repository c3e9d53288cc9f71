#pragma once

#include <vector>

#include "platform/Component.h"

namespace bd {

class Button;
class Image;
class Text;

// The daily reward panel: shows the days of the rewards service's sequence (claimed, due today,
// still to come) with their prizes, and claims today's prize through the service.
class DailyRewardsPanel : public Component {
    BD_COMPONENT(DailyRewardsPanel)
  public:
    // One entry per day of the sequence, day 1 first.
    std::vector<Image*> dayBoxes;
    std::vector<Text*> dayPrizes;
    std::vector<Text*> dayStates;
    Button* claimButton = nullptr;
    Text* statusText = nullptr;

    void Update() override;
    // Claims today's prize; when none is due the status says when the next one is.
    void ClaimDaily();
    void Describe(Describer& d) override;

  private:
    bool refusedToday_ = false;  // the last press found nothing due: say so
};

}  // namespace bd
