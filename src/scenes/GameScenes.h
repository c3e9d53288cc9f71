#pragma once

#include "platform/Engine.h"

namespace bd {

// Registers every scene of the game in build order; build index 0 is the start-up scene.
void RegisterGameScenes(Engine& engine);

}  // namespace bd
