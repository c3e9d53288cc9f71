#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace bd {

class GameObject;

// The garage's rating bars: one indicator per stat shows the rating of the car in "CarID", so
// the bars follow every browse step without a call between the chooser and this panel.
class CarSettings : public Component {
    BD_COMPONENT(CarSettings)
  public:
    static constexpr int kLevels = 10;

    std::int32_t ID = 0;
    std::vector<GameObject*> vehicles;
    std::vector<std::int32_t> Power;  // ratings 1 to 10 by car number
    std::vector<std::int32_t> Accel;
    std::vector<std::int32_t> Control;
    // Indicator k - 1 stands for rating k (scripts see them as Power1 .. Power10 and so on).
    std::array<GameObject*, kLevels> PowerBars{};
    std::array<GameObject*, kLevels> AccelBars{};
    std::array<GameObject*, kLevels> ControlBars{};

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void ShowRatings();
};

}  // namespace bd
