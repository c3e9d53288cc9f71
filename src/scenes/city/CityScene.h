#pragma once

#include "platform/Scene.h"

namespace bd {

// What the city ("Day_Car") adds to its streets, each called once by BuildDayCarScene.

// The wallet, the money and kilometre read-outs, GameManagerCity and the scene buttons.
void AddCityHud(Scene& scene);
// GameManagerCity with its windows and the buttons that open them; after the pause menu.
void AddCityWindows(Scene& scene);
// SpeedCameraController and its sixteen cameras at the four points, with the radar panels.
void AddSpeedCameras(Scene& scene);
// The cash pick-ups and their pay-out window.
void AddCityCash(Scene& scene);
// The traffic GameManagerCity sells: a hidden group of cars that drive the streets once shown.
void AddTraffic(Scene& scene);
// The trailer job: the trailer, its hook-up bay, the gate sequence it is towed through.
void AddTrailerCourse(Scene& scene);
// The lap race round the northern blocks, with its row, windows and start button.
void AddLapRace(Scene& scene);
// The street lights along the grid's streets ("StreetLight" + n), lit at night.
void AddStreetLights(Scene& scene);

}  // namespace bd
