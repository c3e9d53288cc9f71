#include "content/LevelLayouts.h"
#include "flow/kit/PauseMenu.h"
#include "garage/CarSpawner.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "scenes/LevelListUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"
#include "scenes/SettingsUi.h"
#include "scenes/drift/DriftSite.h"
#include "scenes/driving/DrivingScreen.h"
#include "scenes/driving/SpawnBar.h"
#include "scenes/results/ResultSites.h"

namespace bd {

// Free driving: open ground with a road cross and a few obstacles.
void BuildDaySceneScene(Scene& s) {
    PlacePieces(s, s.CreateObject("FreeDriveArea"), "Free_", FreeDriveArea());
    AddSun(s);
    AddFollowingCamera(s);
    AddSceneAmbience(s, Ambience::Yard);
    GameObject* spawn = s.CreateObject("FreeDriveSpawn");
    PlaceAt(*spawn, FreeDriveStart());
    spawn->AddComponent<CarSpawner>();
    s.CreateObject("BehaviourSwitch")->AddComponent<BehaviourSwitch>();
    AddDrivingScreen(s);
    AddSpawnTest(s);
    AddFreeDriveDrift(s);
    AddFreeDriveMarks(s);
    // No level list under this pause panel: a small one with the settings in its middle.
    AddPauseSettings(s, BuildPauseMenu(s, {560.f, 300.f})->gameObject(), true);
}

}  // namespace bd
