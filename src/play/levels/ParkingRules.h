#pragma once

#include "platform/carkit/ParkingJudgeSettings.h"

namespace bd {

// What the kit's parking judge stores, shows and plays in this game: the standard parking
// levels keep "LevelNum", "Star" + level and the best times "Minutes"/"Seconds" + level; the
// city's parking levels keep their own progress and stars and have no time limit. Both feed
// the shared statistics, "LevelXP" and the money ("Coins"). Awards and time limits are the
// levels' own and set by the scene.
ParkingJudgeSettings ParkingLevelJudging();
ParkingJudgeSettings CityParkingJudging();

}  // namespace bd
