#pragma once

#include <functional>
#include <vector>

#include "platform/Engine.h"

namespace bd {

inline constexpr int kCarTemplateCount = 16;

// Something every car carries beyond its body, wheels and controller (paint loaders, skid
// marks, ...). The game's folders supply their parts through the scene wiring, so the car
// content knows none of them; each part runs on a finished car with that car's number.
using CarPart = std::function<void(Scene& scene, GameObject& car, int number)>;

// Registers the car templates "0_Car" to "15_Car", each built with `parts` added in order.
void RegisterCarTemplates(Engine& engine, std::vector<CarPart> parts = {});

}  // namespace bd
