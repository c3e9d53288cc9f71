#pragma once

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace bd {

// What every car carries for its customisation: the kit's body-colour holder, the caliper and
// rim colour loaders, the rim switcher, the body material loader, the body-colour switch and
// the decal loader, each restoring what was bought for car `number` as the car is created.
void AddCustomisationParts(Scene& scene, GameObject& car, int number);

}  // namespace bd
