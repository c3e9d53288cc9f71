#pragma once

#include "flow/levels/LevelGroupLoader.h"

namespace bd {

// A button that restarts the running scene on level group 2. Its groups are not shown by it.
class ParkourLevelLoader : public LevelGroupLoader {
    BD_COMPONENT(ParkourLevelLoader)
  public:
    void LoadLevel();
    void Describe(Describer& d) override;
};

}  // namespace bd
