#include "flow/levels/PauseDayCarParking.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bd {

// The game always runs full screen on the device, so only the size changes.
void PauseDayCarParking::SetResolution(int width, int height) {
    engine().screenSize = {width, height};
}

void PauseDayCarParking::Awake() { SetResolution(1280, 720); }

void PauseDayCarParking::ActivatePause() {
    if (PauseMenu) PauseMenu->SetActive(true);
}

void PauseDayCarParking::DeActivatePause() {
    if (PauseMenu) PauseMenu->SetActive(false);
}

// The 4:3 size would also pin every camera to 16:9; the scenes carry no camera component to
// adjust, so the size is all it changes.
void PauseDayCarParking::Change640480() { SetResolution(640, 480); }
void PauseDayCarParking::Change800480() { SetResolution(800, 480); }
void PauseDayCarParking::Change1280720() { SetResolution(1280, 720); }
void PauseDayCarParking::Change19201080() { SetResolution(1920, 1080); }

void PauseDayCarParking::Describe(Describer& d) {
    d.Field("PauseMenu", PauseMenu);
    d.Op("ActivatePause", [this] { ActivatePause(); });
    d.Op("DeActivatePause", [this] { DeActivatePause(); });
    d.Op("Change640480", [this] { Change640480(); });
    d.Op("Change800480", [this] { Change800480(); });
    d.Op("Change1280720", [this] { Change1280720(); });
    d.Op("Change19201080", [this] { Change19201080(); });
}

}  // namespace bd
