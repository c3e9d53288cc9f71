#pragma once

#include "platform/Scene.h"

namespace bd {

// One builder per scene: creates its objects, wires their references and sets scene values.
void BuildStartupScene(Scene& scene);
void BuildGarageScene(Scene& scene);
void BuildLevelsScene(Scene& scene);
void BuildShopScene(Scene& scene);
void BuildDayCarParkingScene(Scene& scene);
void BuildDayCarScene(Scene& scene);
void BuildDaySceneScene(Scene& scene);
void BuildDayCarStuntsScene(Scene& scene);

}  // namespace bd
