/*
 * Builds the judge's settings in two steps: Shared fills in the keys, texts and clips that both
 * kinds use, then each public function adds its own level, progress and star keys. The settings
 * are returned by value, so changing one result does not affect another.
 */
#include "play/levels/ParkingRules.h"

#include "progress/StoreKeys.h"

namespace bd {
namespace {

ParkingJudgeSettings Shared() {
    ParkingJudgeSettings s;
    s.passedLevelsKey = keys::kPassedLevels;
    s.totalPassedKey = keys::kTotalPassed;
    s.totalFailedKey = keys::kTotalFailed;
    s.totalCollisionsKey = keys::kTotalCollisions;
    s.xpKey = keys::kLevelXP;
    s.coinsKey = keys::kCoins;
    s.awardPrefix = "Awarded Coins : ";
    s.bestTimePrefix = "Best Time : ";
    s.currentTimePrefix = "CurrentTime : ";
    s.hitFailMessage = "Too many hits";
    s.timeFailMessage = "Time is up";
    s.alarmClip = "alarm";
    s.successClip = "success";
    s.failureClip = "failure";
    return s;
}

}  // namespace

ParkingJudgeSettings ParkingLevelJudging() {
    ParkingJudgeSettings s = Shared();
    s.levelKey = keys::kLevelID;
    s.progressKey = keys::kLevelNum;
    s.starKey = keys::kStar;
    s.bestMinutesKey = keys::kMinutes;
    s.bestSecondsKey = keys::kSeconds;
    return s;
}

ParkingJudgeSettings CityParkingJudging() {
    ParkingJudgeSettings s = Shared();
    s.levelKey = keys::kLevelIDCITY;
    s.progressKey = keys::kCityLevelNum;
    s.starKey = keys::kCityStar;
    // The best-time keys are not set here either, so they keep the defaults of
    // ParkingJudgeSettings.
    s.hasTimeLimit = false;
    return s;
}

}  // namespace bd
