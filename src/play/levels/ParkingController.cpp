/*
 * Maps named scene operations onto showing and hiding objects. The handlers go through SetShown,
 * so a panel the scene leaves unlinked is skipped. Nothing is remembered between calls: what is
 * shown lives in the objects themselves, and repeating a handler asks for the same state again.
 */
#include "play/levels/ParkingController.h"

#include "platform/GameObject.h"

namespace bd {
namespace {

void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void ParkingController::SkipSuccess() {
    SetShown(SkipSuccessBtn, false);
    SetShown(SuccessNext, true);
}

void ParkingController::SkipFailed() {
    SetShown(SkipFailedBtn, false);
    SetShown(FailedRetry, true);
}

void ParkingController::OpenPauseMenu() { SetShown(PauseMenu, true); }

void ParkingController::ClosePauseMenu() { SetShown(PauseMenu, false); }

// Only shows the panel; no scene is loaded from here.
void ParkingController::LoadingPalentoGarage() { SetShown(LoadingPanel, true); }

void ParkingController::Describe(Describer& d) {
    d.Field("SuccessNext", SuccessNext);
    d.Field("FailedRetry", FailedRetry);
    d.Field("SkipSuccessBtn", SkipSuccessBtn);
    d.Field("SkipFailedBtn", SkipFailedBtn);
    d.Field("PauseMenu", PauseMenu);
    d.Field("LoadingPanel", LoadingPanel);
    d.Op("SkipSuccess", [this] { SkipSuccess(); });
    d.Op("SkipFailed", [this] { SkipFailed(); });
    d.Op("OpenPauseMenu", [this] { OpenPauseMenu(); });
    d.Op("ClosePauseMenu", [this] { ClosePauseMenu(); });
    d.Op("LoadingPalentoGarage", [this] { LoadingPalentoGarage(); });
}

}  // namespace bd
