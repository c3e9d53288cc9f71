#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class Text;
class Timer;

// A finish panel's times: while shown, `timeText` reads `timePrefix` and the level clock,
// and `bestText` reads `bestPrefix` and the best time stored under bestMinutesKey and
// bestSecondsKey + the level stored under `levelKey`, as minutes and seconds ("01:05").
class FinishTimeReadout : public Component {
    BD_COMPONENT(FinishTimeReadout)
  public:
    Timer* timer = nullptr;
    Text* timeText = nullptr;
    Text* bestText = nullptr;
    std::string timePrefix = "Time : ";
    std::string bestPrefix = "Best Time : ";
    std::string levelKey;
    std::string bestMinutesKey;
    std::string bestSecondsKey;

    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
