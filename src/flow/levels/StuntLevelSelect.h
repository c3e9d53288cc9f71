#pragma once

#include <cstdint>
#include <string>

#include "flow/levels/LevelListBase.h"

namespace bd {

// The stunt level list: locks and stars like the parking list, over the stunt levels' own
// progress and stars; starting a level stores its index under `levelKey` and opens the stunt
// scene (or, inside a level, restarts it on that level).
class StuntLevelSelect : public LevelListBase {
    BD_COMPONENT(StuntLevelSelect)
  public:
    StuntLevelSelect();

    std::string levelKey;  // "LevelStuntsID"

    void Awake() override;
    void SelectLevel(std::int32_t id);
    void SelectLevelNow();
    void Describe(Describer& d) override;
};

}  // namespace bd
