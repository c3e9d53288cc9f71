#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/Scene.h"

namespace bd {

class LevelSelect;
class ParkourEasyLevelSelect;
class StuntLevelSelect;
class PauseMenu;

// What the play button of a parking list starts.
enum class ParkingStart { Parking, CityParking };

// A level list panel named prefix + "List" under `parent`, with `levels` level buttons
// prefix + "Level" + i (each passes i to SelectLevel), and on each button its lock sign
// prefix + "Lock" + i, star signs prefix + "Star" + i + "_1".."_3" and time text
// prefix + "Time" + i; then the hidden select dialog prefix + "SelectDialog" with the buttons
// prefix + "Play" (starts the chosen level) and prefix + "Cancel". The caller sets `loading`.
LevelSelect* BuildParkingList(Scene& scene, GameObject* parent, const std::string& prefix,
                              int levels, bool inGarage, ParkingStart start);
ParkourEasyLevelSelect* BuildParkourList(Scene& scene, GameObject* parent,
                                         const std::string& prefix, int levels, bool inGarage);
// The stunt level list, laid out like the parking list.
StuntLevelSelect* BuildStuntList(Scene& scene, GameObject* parent, const std::string& prefix,
                                 int levels, bool inGarage);

// A level scene's pause button "PauseButton" and its hidden pause panel "PausePanel" with the
// buttons "ResumeButton" and "HomeButton". Lists built under the panel resume through it.
// A scene without a level list under its pause panel asks for a smaller one.
PauseMenu* BuildPauseMenu(Scene& scene, glm::vec2 size = {1000.f, 660.f});

// A hidden full-screen "LoadingOverlay" shown while the next scene loads.
GameObject* BuildLoadingOverlay(Scene& scene);

}  // namespace bd
