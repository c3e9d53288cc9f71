#pragma once

#include <string>

#include "flow/levels/LevelGroupLoader.h"
#include "progress/StoreKeys.h"

namespace bd {

// A button that restarts the running scene on level group 2, stored under `levelKey`
// ("LevelID"). Its groups are not shown by it.
class ParkourLevelLoader : public LevelGroupLoader {
    BD_COMPONENT(ParkourLevelLoader)
  public:
    std::string levelKey{keys::kLevelID};

    void LoadLevel();
    void Describe(Describer& d) override;
};

}  // namespace bd
