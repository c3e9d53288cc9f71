/*
 * Creates the MainMenu, gives it the Loading that `g.select` already holds, so that must be set
 * first, and builds the quit screen.
 */
#include "scenes/QuitUi.h"

#include "content/MenuLook.h"
#include "content/QuitScreen.h"
#include "flow/startup/MainMenu.h"
#include "garage/VehicleSelect.h"
#include "scenes/GarageParts.h"

namespace bd {

void BuildQuitWindow(Scene& s, const GarageParts& g) {
    auto* menu = s.CreateObject("MainMenu")->AddComponent<MainMenu>();
    menu->Loading = g.select->Loading;
    BuildScreen(s, QuitScreen(), kMenuLook);
}

}  // namespace bd
