#pragma once

#include <glm/glm.hpp>

#include "platform/Scene.h"

namespace bd {

// The driving screen of a level scene: the level's InputSystem (object "InputSystem", with
// the horn and the camera switcher), the car reset (see CarResetSite.h), three cameras (the chase
// camera "MainCamera", the bonnet camera "BonnetCamera" and the high orbit camera
// "Camera-4-Orbit"), the on-screen controls under "DrivingControls", the camera button and the
// speed read-out with its R sign. Call it after the scene's world and before its pause menu and
// modal windows, so that those draw over the controls and take the pointer first.
void AddDrivingScreen(Scene& scene);

// The control-scheme chooser: a row of three buttons round `centre` (canvas units from the
// canvas centre) on `panel`, the settings panel's, that store the scheme ("ControlType") and
// show its steering control at once where the scene drives.
void AddControlSchemeChooser(Scene& scene, GameObject& panel, glm::vec2 centre);

}  // namespace bd
