#include <array>
#include <memory>

#include "content/MenuLook.h"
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
namespace {

// A caption in the menus' accent colour before the value it names, both on one line.
Text* CaptionedText(Scene& s, const std::string& name, const std::string& caption,
                    UiRect captionRect, UiRect valueRect, TextAlign valueAlign) {
    Text* label = ui::MakeText(s, name + "Caption", caption, captionRect, nullptr, 20);
    label->color = kAccentColour;
    label->align = TextAlign::Left;
    Text* value = ui::MakeText(s, name, "", valueRect);
    value->align = valueAlign;
    return value;
}

}  // namespace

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
        CaptionedText(s, "MoneyText", "MONEY", ui::At(Anchor::TopRight, -250, 40, 90, 40),
                      ui::At(Anchor::TopRight, -125, 40, 200, 40), TextAlign::Right);
    auto* cups = s.CreateObject("CupsWallet")->AddComponent<T_Cups>();
    cups->totalCupsTextLevelChoose =
        CaptionedText(s, "CupsText", "CUPS", ui::At(Anchor::TopRight, -250, 85, 90, 40),
                      ui::At(Anchor::TopRight, -125, 85, 200, 40), TextAlign::Right);

    auto* counter = s.CreateObject("LevelCounter")->AddComponent<LevelCounter>();
    counter->CountParkingLevel =
        CaptionedText(s, "LevelCountText", "PASSED", ui::At(Anchor::TopLeft, 60, 90, 80, 40),
                      ui::At(Anchor::TopLeft, 155, 90, 100, 40), TextAlign::Left);

    LevelSelect* parking = BuildParkingList(s, nullptr, "Parking", 20, true, ParkingStart::Parking);
    ParkourEasyLevelSelect* parkour = BuildParkourList(s, nullptr, "Parkour", 10, true);
    GameObject* parkingList = &parking->gameObject();
    GameObject* parkourList = &parkour->gameObject();
    parkourList->SetActive(false);

    // Here the mode panel is a page under the tabs, like the two lists, not a dialog: the tabs
    // name it and lead away from it, so it keeps neither its title nor its close button.
    auto* modePanel =
        BuildModeSelectPanel(s, money, cups, nullptr)->gameObject().GetComponent<Panel>();
    modePanel->SetModal(false);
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
    // The tab of the page shown stands out, as the customise screen marks its open panel.
    const std::array<Tab, 3> tabs{Tab{"ParkingTab", "Parking", -220, parkingList},
                                  Tab{"ParkourTab", "Parkour", 0, parkourList},
                                  Tab{"ModesTab", "Modes", 220, modes}};
    auto buttons = std::make_shared<std::array<Button*, 3>>();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        Button* b = ui::MakeButton(s, tabs[i].name, tabs[i].label,
                                   ui::At(Anchor::Top, tabs[i].x, 110, 200, 50));
        b->color = i == 0 ? kGoColour : kButtonColour;
        (*buttons)[i] = b;
        b->AddListener([tabs, buttons, i] {
            for (std::size_t k = 0; k < tabs.size(); ++k) {
                tabs[k].shows->SetActive(k == i);
                (*buttons)[k]->color = k == i ? kGoColour : kButtonColour;
            }
        });
    }
    Button* back =
        ui::MakeButton(s, "BackButton", "Back", ui::At(Anchor::TopLeft, 90, 40, 140, 50));
    back->AddListener([&s] { s.engine().LoadScene("Garage"); });
    back->shortcut = "escape";

    GameObject* loading = BuildLoadingOverlay(s);
    parking->loading = loading;
    parkour->loading = loading;
}

}  // namespace bd
