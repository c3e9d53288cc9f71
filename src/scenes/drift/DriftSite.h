#pragma once

#include "platform/Scene.h"

namespace bd {

// Drift scoring in the city: the scene's DriftManager with its panel, meter and gauge in the
// left-middle zone of the driving screen; the drift area (city-parking group 12) scores in a
// health mode on its road only. Call after the city-parking groups exist and before the
// pause menu, which must lie over the panel.
void AddCityDrift(Scene& scene);

// Drift scoring in the free-driving scene, with a chooser of the four modes in the
// right-middle zone. Call before the pause menu.
void AddFreeDriveDrift(Scene& scene);

}  // namespace bd
