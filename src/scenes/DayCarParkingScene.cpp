#include "content/LayoutBoxLook.h"
#include "content/LevelLayouts.h"
#include "flow/kit/PauseMenu.h"
#include "flow/levels/LevelLoader.h"
#include "flow/levels/LevelSelect.h"
#include "flow/levels/LoadingScreenCounters.h"
#include "flow/levels/PauseDayCarParking.h"
#include "platform/Engine.h"
#include "platform/ui/UiBuild.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "scenes/LevelGroups.h"
#include "scenes/LevelListUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"
#include "scenes/SettingsUi.h"
#include "scenes/driving/DrivingScreen.h"
#include "scenes/results/ResultSites.h"
#include "settings/ScreenSizeStartResolution.h"

namespace bd {
namespace {

void ResolutionButton(Scene& s, const std::string& name, const std::string& label, float x,
                      GameObject* panel, std::function<void()> action) {
    ui::MakeButton(s, name, label, ui::At(Anchor::Center, x, -235, 150, 44), panel)
        ->AddListener(std::move(action));
}

}  // namespace

// The parking levels. Each level is a hidden group under the loader with its own car spawner
// at its start, so only the stored level's spawner wakes and places the car.
void BuildDayCarParkingScene(Scene& s) {
    // First, so it sees the screen before PauseDayCarParking lays the level out at 1280x720.
    s.CreateObject("ScreenSizeStartResolution")->AddComponent<ScreenSizeStartResolution>();
    LayoutBoxLooks looks;  // the yard and every level share the meshes of pieces alike
    PlacePieces(s, s.CreateObject("ParkingYard"), "Yard_", ParkingYard(), &looks);
    AddSun(s);
    AddFollowingCamera(s);
    AddSceneAmbience(s, Ambience::Yard);

    auto* loader = s.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
    auto layouts = ParkingLayouts();
    for (std::size_t i = 0; i < layouts.size(); ++i)
        AddLevelGroup(s, *loader, "ParkingGroup", "P", i, layouts[i].pieces, &layouts[i].start,
                      &looks);
    s.CreateObject("BehaviourSwitch")->AddComponent<BehaviourSwitch>();
    AddDrivingScreen(s);

    // The offer comes before the pause menu so that the menu, once shown, lies over it.
    GameObject* offer = &ui::MakePanel(s, "Offer2000", ui::At(Anchor::Center, 0, -170, 480, 80),
                                       {0.10f, 0.25f, 0.12f, 0.95f})
                             ->gameObject();
    ui::MakeText(s, "Offer2000Text", "Finish levels to earn 2,000 $",
                 ui::At(Anchor::Center, -30, -170, 400, 40), offer);
    auto* screen = s.CreateObject("LoadingScreen")->AddComponent<LoadingScreenCounters>();
    screen->Offer2000 = offer;
    ui::MakeButton(s, "Offer2000Close", "X", ui::At(Anchor::Center, 205, -170, 56, 56), offer)
        ->AddListener([screen] { screen->CloseOffer2000(); });

    AddParkingResults(s);
    PauseMenu* menu = BuildPauseMenu(s);
    GameObject* panel = &menu->gameObject();
    LevelSelect* list =
        BuildParkingList(s, panel, "Pause", kParkingLevelCount, false, ParkingStart::Parking);

    auto* pause = s.CreateObject("PauseDayCarParking")->AddComponent<PauseDayCarParking>();
    pause->PauseMenu = panel;
    ResolutionButton(s, "Res640x480", "640x480", -270, panel, [pause] { pause->Change640480(); });
    ResolutionButton(s, "Res800x480", "800x480", -90, panel, [pause] { pause->Change800480(); });
    ResolutionButton(s, "Res1280x720", "1280x720", 90, panel, [pause] { pause->Change1280720(); });
    ResolutionButton(s, "Res1920x1080", "1920x1080", 270, panel,
                     [pause] { pause->Change19201080(); });
    AddPauseSettings(s, *panel);

    list->loading = BuildLoadingOverlay(s);
}

}  // namespace bd
