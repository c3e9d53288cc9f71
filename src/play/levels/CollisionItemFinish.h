#pragma once

#include "play/levels/LevelFinishItem.h"

namespace bd {

// A level's finish: touching it records the level as passed (see LevelFinishItem).
class CollisionItemFinish : public LevelFinishItem {
    BD_COMPONENT(CollisionItemFinish)
};

}  // namespace bd
