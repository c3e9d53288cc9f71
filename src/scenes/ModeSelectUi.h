#pragma once

#include <string>

#include "platform/Scene.h"

namespace bd {

class ModeSelectController;
class MoneyCounter;
class T_Cups;

// The mode choice panel "ModeSelectPanel" under `parent`, carrying its ModeSelectController,
// with three entries:
// - parking: "ModeParkingPlay" loads the parking list ("Levels") unless `play` says otherwise;
// - stunts: lock sign "StuntsModeLock" holding "UnlockStuntsCups" and "UnlockStuntsMoney";
//   once unlocked, "ModeStuntsPlay" opens the window "StuntsLevelWindow" over the panel, with
//   the stunt level list "StuntsList" (see BuildStuntList) and its close button
//   "StuntsLevelClose";
// - city: lock sign "CityModeLock" holding "UnlockCityCups" and "UnlockCityMoney"; once
//   unlocked, "ModeCityPlay" loads "Day_Car".
// The not-enough panels "ModeNoCups" and "ModeEarnWindow" start hidden and close with
// "ModeNoCupsClose" and "ModeEarnWindowClose"; "ModePanelClose" hides the whole panel.
// What the three play buttons run (button actions, see platform/ui/ButtonAction.h); a scene
// that leaves in its own way passes its own.
struct ModePlayActions {
    std::string parking = "load Levels";
    std::string stunts = "@ModeStuntsEntry/ModePlayEntry.Play";
    std::string city = "@ModeCityEntry/ModePlayEntry.Play";
};
ModeSelectController* BuildModeSelectPanel(Scene& scene, MoneyCounter* money, T_Cups* cups,
                                           GameObject* parent, const ModePlayActions& play = {});

}  // namespace bd
