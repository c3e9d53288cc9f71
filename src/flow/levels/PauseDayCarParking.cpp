#include "flow/levels/PauseDayCarParking.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"

namespace bd {
namespace {

constexpr float kWideAspect = 16.0f / 9.0f;

}  // namespace

// The request goes to the front-end through the display settings; the screen size is set too,
// so a run without a window lays out its widgets at the chosen size straight away.
void PauseDayCarParking::SetResolution(int width, int height) {
    Engine& e = engine();
    e.render.resolutionWidth = width;
    e.render.resolutionHeight = height;
    e.render.fullScreen = true;
    e.screenSize = {width, height};
}

// A level starts on the game's 1280x720 screen, but the window the player chose stays as it is:
// the desktop scales that screen into it. Only a size picked from the pause menu asks the
// display for a new resolution, full screen.
void PauseDayCarParking::Awake() { engine().screenSize = {1280, 720}; }

void PauseDayCarParking::ActivatePause() {
    if (PauseMenu) PauseMenu->SetActive(true);
}

void PauseDayCarParking::DeActivatePause() {
    if (PauseMenu) PauseMenu->SetActive(false);
}

// The 4:3 screen keeps the wide picture: every camera of the scene is pinned to 16:9.
void PauseDayCarParking::Change640480() {
    SetResolution(640, 480);
    for (Camera* camera : scene().FindObjectsOfType<Camera>(true)) camera->aspect = kWideAspect;
}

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
