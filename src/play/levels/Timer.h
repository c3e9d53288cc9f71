#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace bd {

class Text;

// A count-up clock of game time since the component started, shown in `timerLabel` as
// minutes, seconds and hundredths: "01 : 05 : 37". It stands still while game time does.
class Timer : public Component {
    BD_COMPONENT(Timer)
  public:
    Text* timerLabel = nullptr;
    float starttime = 0.f;
    float timecount = 0.f;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::int32_t fraction = 0;

    // The label for a number of seconds; parts past the 32-bit range stop at its limit.
    static std::string Label(double seconds);

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
