#pragma once

#include <string>

#include "flow/levels/LevelGroupLoader.h"
#include "progress/StoreKeys.h"

namespace bd {

// Shows the stunt or parkour level group stored under `levelKey` ("LevelID").
class StuntsLevelLoader : public LevelGroupLoader {
    BD_COMPONENT(StuntsLevelLoader)
  public:
    std::string levelKey{keys::kLevelID};

    void Describe(Describer& d) override;
    // Runs before the groups' own objects wake, so only the stored group's contents start.
    void Awake() override;
};

}  // namespace bd
