#include "content/LayoutBoxLook.h"
#include "content/LevelLayouts.h"
#include "flow/kit/PauseMenu.h"
#include "flow/levels/LevelLoaderCityParking.h"
#include "flow/levels/LevelSelect.h"
#include "flow/levels/ParkourLevelLoader.h"
#include "flow/levels/StuntsLevelLoader.h"
#include "garage/CarSpawner.h"
#include "platform/Engine.h"
#include "platform/ui/UiBuild.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "progress/StoreKeys.h"
#include "scenes/LevelGroups.h"
#include "scenes/LevelListUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"
#include "scenes/SettingsUi.h"
#include "scenes/city/CityProps.h"
#include "scenes/city/CityScene.h"
#include "scenes/drift/DriftSite.h"
#include "scenes/driving/DrivingScreen.h"
#include "scenes/results/ResultSites.h"

namespace bd {
namespace {

template <typename Loader>
void AddGroups(Scene& s, Loader* loader, const std::string& groupName, const std::string& prefix,
               std::span<const std::span<const PiecePlacement>> layouts, LayoutBoxLooks& looks) {
    for (std::size_t i = 0; i < layouts.size(); ++i)
        AddLevelGroup(s, *loader, groupName, prefix, i, layouts[i], nullptr, &looks);
}

}  // namespace

// The city. Its city-parking levels and parkour courses are places in the one street grid, so
// every drive starts from the same spawner and the chosen groups wait around the city. The
// parkour courses follow "ParkourEasyLevelID", which the parkour list writes and the parkour
// button (ParkourLevelLoader, course 2) restarts the city with.
void BuildDayCarScene(Scene& s) {
    LayoutBoxLooks looks;  // the streets and every level group share the meshes of pieces alike
    PlacePieces(s, s.CreateObject("City"), "City_", CityStreets(), &looks);
    AddStreetLights(s);
    AddSun(s);
    AddFollowingCamera(s);
    AddSceneAmbience(s, Ambience::City);

    auto* cityParking =
        s.CreateObject("LevelLoaderCityParking")->AddComponent<LevelLoaderCityParking>();
    AddGroups(s, cityParking, "CityParkingGroup", "C", CityParkingLayouts(), looks);
    auto* parkour = s.CreateObject("StuntsLevelLoader")->AddComponent<StuntsLevelLoader>();
    // The course chosen in the parkour list is the one shown, and the one the button restarts.
    parkour->levelKey = keys::kParkourEasyLevelID;
    AddGroups(s, parkour, "ParkourGroup", "K", ParkourLayouts(), looks);

    GameObject* spawn = s.CreateObject("CitySpawn");
    PlaceAt(*spawn, CityStart());
    spawn->AddComponent<CarSpawner>();
    s.CreateObject("BehaviourSwitch")->AddComponent<BehaviourSwitch>();

    auto* parkourButton = s.CreateObject("ParkourLevelLoader")->AddComponent<ParkourLevelLoader>();
    parkourButton->levelKey = keys::kParkourEasyLevelID;
    ui::MakeButton(s, "ParkourCourseButton", "Parkour", city::SceneButtonSlot(0))
        ->AddListener([parkourButton] { parkourButton->LoadLevel(); });

    // The city's wallet comes first: every site after it pays into that one.
    AddCityHud(s);
    AddDrivingScreen(s);
    AddCityDrift(s);
    AddCityResults(s);
    AddSpeedCameras(s);
    AddCityCash(s);
    AddTrailerCourse(s);
    AddLapRace(s);

    PauseMenu* menu = BuildPauseMenu(s);
    LevelSelect* list = BuildParkingList(s, &menu->gameObject(), "Pause", kCityParkingLevelCount,
                                         false, ParkingStart::CityParking);
    list->loading = BuildLoadingOverlay(s);
    AddCityWindows(s);
    BuildSettingsContent(s, *s.Find("SettingsContent"));
    AddTraffic(s);
}

}  // namespace bd
