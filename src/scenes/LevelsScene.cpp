#include "flow/levels/LevelCounter.h"
#include "flow/levels/LevelSelect.h"
#include "flow/levels/ParkourEasyLevelSelect.h"
#include "flow/modes/ModeSelectController.h"
#include "platform/Engine.h"
#include "platform/ui/UiBuild.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "scenes/LevelListUi.h"
#include "scenes/ModeSelectUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"
#include "scenes/SettingsUi.h"

namespace bd {

// The level choice: the parking list (20 levels) and, on their own tabs, the parkour list
// (10 levels with best times) and the mode panel, where the stunt and city modes are bought
// with the wallets shown here; the passed-level counter and the way back.
void BuildLevelsScene(Scene& s) {
    AddMenuBackdrop(s, {0.08f, 0.10f, 0.16f, 1.f});
    AddSceneAmbience(s, Ambience::Garage);
    ui::MakePanel(s, "Background", ui::At(Anchor::Center, 0, 0, 1280, 720),
                  {0.06f, 0.08f, 0.12f, 1.f});
    ui::MakeText(s, "LevelsTitle", "Choose a level", ui::At(Anchor::Top, 0, 40, 500, 50), nullptr,
                 36);

    auto* money = s.CreateObject("MoneyWallet")->AddComponent<MoneyCounter>();
    money->moneyText =
        ui::MakeText(s, "MoneyText", "0 $", ui::At(Anchor::TopRight, -140, 40, 240, 40));
    auto* cups = s.CreateObject("CupsWallet")->AddComponent<T_Cups>();
    cups->totalCupsTextLevelChoose =
        ui::MakeText(s, "CupsText", "0", ui::At(Anchor::TopRight, -140, 85, 240, 40));

    auto* counter = s.CreateObject("LevelCounter")->AddComponent<LevelCounter>();
    counter->CountParkingLevel =
        ui::MakeText(s, "LevelCountText", "0/20", ui::At(Anchor::TopLeft, 140, 90, 200, 40));

    LevelSelect* parking = BuildParkingList(s, nullptr, "Parking", 20, true, ParkingStart::Parking);
    ParkourEasyLevelSelect* parkour = BuildParkourList(s, nullptr, "Parkour", 10, true);
    GameObject* parkingList = &parking->gameObject();
    GameObject* parkourList = &parkour->gameObject();
    parkourList->SetActive(false);

    // Here the mode panel is a page under the tabs, like the two lists, not a dialog: the tabs
    // name it and lead away from it, so it keeps neither its title nor its close button.
    auto* modePanel =
        BuildModeSelectPanel(s, money, cups, nullptr)->gameObject().GetComponent<Panel>();
    modePanel->modal = false;
    modePanel->rect = ui::At(Anchor::Center, 0, 60, 1120, 560);
    GameObject* modes = &modePanel->gameObject();
    s.Find("ModeSelectTitle")->SetActive(false);
    s.Find("ModePanelClose")->SetActive(false);
    modes->SetActive(false);

    struct Tab {
        const char* name;
        const char* label;
        float x;
        GameObject* shows;
    };
    for (Tab tab :
         {Tab{"ParkingTab", "Parking", -220, parkingList},
          Tab{"ParkourTab", "Parkour", 0, parkourList}, Tab{"ModesTab", "Modes", 220, modes}}) {
        ui::MakeButton(s, tab.name, tab.label, ui::At(Anchor::Top, tab.x, 110, 200, 50))
            ->AddListener([parkingList, parkourList, modes, shows = tab.shows] {
                for (GameObject* page : {parkingList, parkourList, modes})
                    page->SetActive(page == shows);
            });
    }
    Button* back = ui::MakeButton(s, "BackButton", "Back", ui::At(Anchor::TopLeft, 90, 40, 140, 50));
    back->AddListener([&s] { s.engine().LoadScene("Garage"); });
    back->shortcut = "escape";

    GameObject* loading = BuildLoadingOverlay(s);
    parking->loading = loading;
    parkour->loading = loading;
}

}  // namespace bd
