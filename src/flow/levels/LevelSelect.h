#pragma once

#include <cstdint>

#include "flow/levels/LevelListBase.h"

namespace bd {

// The parking level list: levels 0 to "LevelNum" can be chosen; starting one stores its index
// under "LevelID" (or "LevelIDCITY") and opens the level scene.
class LevelSelect : public LevelListBase {
    BD_COMPONENT(LevelSelect)
  public:
    LevelSelect() : LevelListBase("Day_Car_Parking") {}

    void Awake() override;
    void SelectLevel(std::int32_t id);
    void SelectLevelNow();
    void SelectLevelCityParking();
    void Describe(Describer& d) override;
};

}  // namespace bd
