#pragma once

#include <string>

#include "play/levels/LevelFinishItem.h"

namespace bd {

// A stunt level's finish: records the level as passed (see LevelFinishItem) and counts one
// more finished stunt level under `stuntsCountKey`, the stunt quests' counter.
class CollisionItemFinishStunts : public LevelFinishItem {
    BD_COMPONENT(CollisionItemFinishStunts)
  public:
    std::string stuntsCountKey{keys::kLevelStuntsNum};

    void Describe(Describer& d) override;

  protected:
    void AfterRecord() override { AddToKey(stuntsCountKey, 1); }
};

}  // namespace bd
