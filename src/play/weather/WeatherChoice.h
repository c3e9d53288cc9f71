#pragma once

#include "platform/Component.h"

namespace bd {

// The garage's choice of the driving conditions: the weather buttons and the time-of-day buttons
// store what they choose, and every driving scene loaded after it honours it (DrivingWeather).
class WeatherChoice : public Component {
    BD_COMPONENT(WeatherChoice)
  public:
    void ChooseWeather(int weather);  // 0 sunny, 1 rainy; others store sunny
    void ChooseTimeOfDay(int time);   // 0 day, 1 night; others store day
    bool Rainy() const;
    bool Night() const;

    void Describe(Describer& d) override;
};

}  // namespace bd
