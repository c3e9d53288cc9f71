#pragma once

#include <span>
#include <string>

#include "content/LevelRewards.h"
#include "platform/Scene.h"
#include "scenes/results/ResultUi.h"

namespace bd {

class MoneyCounter;
struct ParkingJudgeSettings;

// The scene's money wallet; made with its text in the top-left corner when the scene has none.
MoneyCounter* SceneWallet(Scene& scene);

// Judges the parking level groups named group + i (i from 0 while they exist): each gets a
// "Manager" object (prefix + i + "_Manager") with a ParkingJudge set from `judging` and the
// level's rule, and hit items on its obstacles and parked cars. Groups without a bay
// (prefix + i + "_Bay1") are left alone. The judges share the read-out `hud` and the result
// panels made here.
void AddParkingJudges(Scene& scene, const std::string& group, const std::string& prefix,
                      const ParkingJudgeSettings& judging, std::span<const ParkingLevelRule> rules,
                      const ResultTarget& target, const ObjectiveHud& hud);

}  // namespace bd
