#pragma once

#include "platform/Component.h"

namespace bd {

class Slider;
class Text;

// The statistics panel: fills its texts and the experience bar from the store once, when the
// scene starts; it does not refresh later.
class Statistics : public Component {
    BD_COMPONENT(Statistics)
  public:
    Text* TotalPassed = nullptr;
    Text* TotalFailed = nullptr;
    Text* PassedLevels = nullptr;
    Text* TotalCollisions = nullptr;
    Text* TotalScores = nullptr;
    Text* levelXpTXT = nullptr;
    Slider* levelXP = nullptr;

    void Start() override;
    void LoadState();
    void Describe(Describer& d) override;
};

}  // namespace bd
