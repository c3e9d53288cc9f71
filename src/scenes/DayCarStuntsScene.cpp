#include "content/LayoutBoxLook.h"
#include "content/StuntLayouts.h"
#include "flow/kit/PauseMenu.h"
#include "flow/levels/LevelLoaderStunts.h"
#include "flow/levels/StuntLevelSelect.h"
#include "platform/carkit/DrivingStop.h"
#include "platform/ui/UiBuild.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "play/levels/CollisionItemFinishStunts.h"
#include "play/levels/FinishTimeReadout.h"
#include "play/levels/ParkingController.h"
#include "play/levels/StartHold.h"
#include "play/levels/Timer.h"
#include "play/levels/TimerNextTry.h"
#include "progress/StoreKeys.h"
#include "scenes/LevelGroups.h"
#include "scenes/LevelListUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"
#include "scenes/SettingsUi.h"
#include "scenes/driving/DrivingScreen.h"
#include "scenes/results/ResultUi.h"

namespace bd {
namespace {

// The start countdown under the clock: the car waits until it ends, and the clock (hidden
// until then) starts with it.
void AddStartCountdown(Scene& s, GameObject* clock) {
    GameObject* countdown = &ui::MakePanel(s, "StartCountdown", ui::At(Anchor::Top, 0, 97, 200, 60),
                                           {0.05f, 0.07f, 0.11f, 0.72f})
                                 ->gameObject();
    ui::MakeText(s, "StartCountdownCaption", "Get ready", ui::At(Anchor::Top, -40, 97, 110, 30),
                 countdown, 20);
    Text* digits = ui::MakeText(s, "StartCountdownText", "5", ui::At(Anchor::Top, 60, 97, 60, 50),
                                countdown, 40);
    auto* next = s.CreateObject("StartCountdownTimer")->AddComponent<TimerNextTry>();
    next->Timer5sec = digits;
    next->Timer5secObj = countdown;
    next->TimerText = clock;
    s.CreateObject("StartHold")->AddComponent<StartHold>()->release = clock;
}

}  // namespace

// The stunt levels: each a run of ramps, jumps, decks and narrow passages on open ground,
// ending at a finish block. The level stored under "LevelStuntsID" is shown; its finish
// records the result, and the clock runs from the end of the start countdown.
void BuildDayCarStuntsScene(Scene& s) {
    LayoutBoxLooks looks;  // the ground and every level share the meshes of pieces alike
    PlacePieces(s, s.CreateObject("StuntArea"), "Stunt_", StuntGround(), &looks);
    AddSun(s);
    AddFollowingCamera(s);
    AddSceneAmbience(s, Ambience::Yard);
    AddDrivingScreen(s);

    ObjectiveHud hud = BuildObjectiveHud(s, false, "StuntClock", "Time", false);
    auto* timer = hud.clock->gameObject().AddComponent<Timer>();
    timer->timerLabel = hud.clock;
    hud.clock->gameObject().SetActive(false);
    AddStartCountdown(s, &hud.clock->gameObject());

    ResultPanel done =
        BuildResultPanel(s, "StuntSuccessPanel", "Stunt complete!", 1, true,
                         {std::string(keys::kLevelStuntsID), std::string(keys::kStuntsLevelNum),
                          kStuntLevelCount, "Garage"});
    done.panel->AddComponent<StopDrivingOnShow>()->drivingControlsName = "DrivingControls";
    auto* readout = done.panel->AddComponent<FinishTimeReadout>();
    readout->timer = timer;
    readout->timeText = done.lines[0];

    auto* loader = s.CreateObject("LevelLoaderStunts")->AddComponent<LevelLoaderStunts>();
    const auto layouts = StuntLayouts();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        AddLevelGroup(s, *loader, "StuntGroup", "S", i, layouts[i].pieces, &layouts[i].start,
                      &looks);
        auto* finish =
            s.Find("S" + std::to_string(i) + "_Finish1")->AddComponent<CollisionItemFinishStunts>();
        finish->SuccessPanel = done.panel;
        finish->levelKey = keys::kLevelStuntsID;
        finish->progressKey = keys::kStuntsLevelNum;
        finish->onlyNewest = true;
        finish->starKey = keys::kStuntsStar;
        finish->timer = timer;
    }
    s.CreateObject("BehaviourSwitch")->AddComponent<BehaviourSwitch>();

    PauseMenu* menu = BuildPauseMenu(s);
    StuntLevelSelect* list =
        BuildStuntList(s, &menu->gameObject(), "Pause", kStuntLevelCount, false);
    AddPauseSettings(s, menu->gameObject());
    list->loading = BuildLoadingOverlay(s);

    // The result's rows and the panels around them, for the panel switcher's buttons.
    auto* panels = s.CreateObject("ParkingController")->AddComponent<ParkingController>();
    panels->SuccessNext = done.buttons;
    panels->PauseMenu = &menu->gameObject();
    panels->LoadingPanel = list->loading;
    s.Find("StuntSuccessPanelGarage")->GetComponent<Button>()->AddListener([panels] {
        panels->LoadingPalentoGarage();
    });
}

}  // namespace bd
