#pragma once

#include "flow/levels/LevelGroupLoader.h"

namespace bd {

// Shows the stunt level group stored under "LevelStuntsID".
class LevelLoaderStunts : public LevelGroupLoader {
    BD_COMPONENT(LevelLoaderStunts)
  public:
    // Runs before the groups' own objects wake, so only the stored group's contents start.
    void Awake() override;
};

}  // namespace bd
