#pragma once

#include "platform/Scene.h"

namespace bd {

class ModeSelectController;
class MoneyCounter;
class T_Cups;

// The mode choice panel "ModeSelectPanel" under `parent`, carrying its ModeSelectController,
// with three entries:
// - parking: "ModeParkingPlay" loads the parking list ("Levels");
// - stunts: lock sign "StuntsModeLock" holding "UnlockStuntsCups" and "UnlockStuntsMoney";
//   once unlocked, "ModeStuntsPlay" loads "Day_Car_Parking";
// - city: lock sign "CityModeLock" holding "UnlockCityCups" and "UnlockCityMoney"; once
//   unlocked, "ModeCityPlay" loads "Day_Car".
// The not-enough panels "ModeNoCups" and "ModeEarnWindow" start hidden and close with
// "ModeNoCupsClose" and "ModeEarnWindowClose"; "ModePanelClose" hides the whole panel.
ModeSelectController* BuildModeSelectPanel(Scene& scene, MoneyCounter* money, T_Cups* cups,
                                           GameObject* parent);

}  // namespace bd
