#pragma once

#include "platform/Engine.h"

namespace bd {

inline constexpr int kCarTemplateCount = 16;

// Registers the car templates "0_Car" to "15_Car".
void RegisterCarTemplates(Engine& engine);

}  // namespace bd
