#pragma once

#include <span>

#include "content/LevelLayouts.h"

namespace bd {

inline constexpr int kStuntLevelCount = 10;

// A stunt level: where the car starts and its ramps, decks, walls and the finish block.
struct StuntLayout {
    Pose start;
    std::span<const PiecePlacement> pieces;
};

// The stunt levels, indexed by level; each a run along +z ending at one Finish piece.
std::span<const StuntLayout> StuntLayouts();
// The ground and boundary walls every stunt level is driven on.
std::span<const PiecePlacement> StuntGround();

}  // namespace bd
