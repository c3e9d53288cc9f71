#pragma once

#include "content/SceneAmbience.h"
#include "platform/Scene.h"

namespace bd {

class Settings;
class SettingsLoader;

// The settings of a scene, each added by one line of its builder.

// The scene's ambient loop (on `on`, else on an object "Ambience" of its own) and the
// SettingsLoader that plays it while "AmbientSound" is on; the main camera (tagged
// "MainCamera", made before this) gets the colour-grading effect that the panel switches.
SettingsLoader* AddSceneAmbience(Scene& scene, Ambience kind, GameObject* on = nullptr);

// The settings panel's widgets under `content` (a 900x560 window's content object) and the
// "Settings" object with Settings and SetQualitySettings, which stays shown so that its start
// applies the stored choices while the window is closed. Needs the scene's SettingsLoader.
Settings* BuildSettingsContent(Scene& scene, GameObject& content);

// A settings window of its own, "SettingsPanel" (hidden, closed by "SettingsPanelClose" or
// Escape), with its content. Returns the window.
GameObject* BuildSettingsPanel(Scene& scene);

// A level's settings: the window, and the pause panel's "SettingsButton" that opens it over
// the pause menu: at the panel's top-right corner beside a level list, or in the middle of a
// small panel that has none.
void AddPauseSettings(Scene& scene, GameObject& pausePanel, bool middle = false);

}  // namespace bd
