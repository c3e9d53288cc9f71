#pragma once

#include "flow/levels/LevelGroupLoader.h"

namespace bd {

// Shows the stunt or parkour level group stored under "LevelID".
class StuntsLevelLoader : public LevelGroupLoader {
    BD_COMPONENT(StuntsLevelLoader)
  public:
    // Runs before the groups' own objects wake, so only the stored group's contents start.
    void Awake() override;
};

}  // namespace bd
