#pragma once

#include "platform/Scene.h"
#include "scenes/GarageParts.h"

namespace bd {

// The customise screen's panels: paint with its colour picker, rims with the rim shop, the
// strip of rim pictures and the two reduced pickers for rims and calipers, materials, colour
// presets and vinyls, and the windows a purchase opens; wired into the tabs of the garage's
// customise screen.
void BuildCustomizePanels(Scene& s, GarageParts& g);

}  // namespace bd
