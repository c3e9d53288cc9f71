#pragma once

#include <cstdint>
#include <string>

#include "flow/levels/LevelListBase.h"

namespace bd {

// The parkour level list: levels 0 to "LevelNum" - 1 can be chosen, each with its best time;
// starting one stores its index under "ParkourEasyLevelID" and opens the city scene.
class ParkourEasyLevelSelect : public LevelListBase {
    BD_COMPONENT(ParkourEasyLevelSelect)
  public:
    ParkourEasyLevelSelect() : LevelListBase("Day_Car") {}

    // The best time of level i is minutesKey + i and secondsKey + i.
    std::string minutesKey{keys::kMinutes};
    std::string secondsKey{keys::kSeconds};

    void Awake() override;
    void SelectLevel(std::int32_t id);
    void SelectLevelNow();
    void Describe(Describer& d) override;

  protected:
    // The parkour levels open with the parking levels, not with each other.
    std::string LockedReason(std::int32_t id) const override;

  private:
    void ShowBestTime(int level);
};

}  // namespace bd
