/*
 * Sets the active flags of two menu panels outright rather than toggling them, so a repeated call
 * changes nothing and an unassigned panel is skipped; opening the level list leaves the mode panel
 * as it is.
 */
#include "flow/startup/NewController.h"

#include "platform/GameObject.h"

namespace bd {

void NewController::OnModeSelect() {
    if (ModeSelect) ModeSelect->SetActive(true);
}

void NewController::OffModeSelect() {
    if (ModeSelect) ModeSelect->SetActive(false);
}

void NewController::OnParkingLevelsSelect() {
    if (ParkingLevelSelect) ParkingLevelSelect->SetActive(true);
}

void NewController::Describe(Describer& d) {
    d.Field("ModeSelect", ModeSelect);
    d.Field("ParkingLevelSelect", ParkingLevelSelect);
    d.Op("OnModeSelect", [this] { OnModeSelect(); });
    d.Op("OffModeSelect", [this] { OffModeSelect(); });
    d.Op("OnParkingLevelsSelect", [this] { OnParkingLevelsSelect(); });
}

}  // namespace bd
