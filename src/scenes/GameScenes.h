#pragma once

#include <vector>

#include "content/CarTemplates.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessRunner.h"

namespace bd {

// What the game's folders add to every car template (see CarPart), in order.
std::vector<CarPart> GameCarParts();

// Registers every scene of the game in build order; build index 0 is the start-up scene.
void RegisterGameScenes(Engine& engine);

// The script commands the game adds to the runner's built-ins (the driving ones, ...).
std::vector<ScriptExtension> GameScriptExtensions();

}  // namespace bd
