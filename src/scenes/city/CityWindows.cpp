#include <functional>
#include <string>
#include <vector>

#include "content/MenuLook.h"
#include "content/NotEnoughWindow.h"
#include "content/SettingsScreens.h"
#include "platform/ui/ScreenTable.h"
#include "platform/ui/UiBuild.h"
#include "play/city/GameManagerCity.h"
#include "scenes/city/CityProps.h"
#include "scenes/city/CityScene.h"

namespace bd {
namespace {

using Action = void (GameManagerCity::*)();

// A hidden dialog in the middle of the screen with a title and a line of text.
GameObject* Window(Scene& s, const std::string& name, float w, float h, const std::string& title,
                   const std::string& line) {
    GameObject* o = &ui::MakeDialog(s, name, ui::At(Anchor::Center, 0, 0, w, h), city::kWindowColour)
                         ->gameObject();
    ui::MakeText(s, name + "Title", title, ui::At(Anchor::Center, 0, -h / 2 + 40, w - 40, 44), o,
                 32);
    if (!line.empty())
        ui::MakeText(s, name + "Text", line, ui::At(Anchor::Center, 0, -20, w - 40, 60), o, 22);
    o->SetActive(false);
    return o;
}

// Where the steering chooser sits in the settings window: its row's first widget (the title)
// comes to this offset from the middle of the screen, the rest keeps its place beside it.
constexpr glm::vec2 kSteeringRow{0.f, -90.f};

// Moves a strip of widgets built for the pause panel (the driving screen's steering chooser)
// into a window, keeping their arrangement.
void MoveIntoWindow(GameObject* strip, GameObject* window, glm::vec2 at) {
    if (!strip || !window) return;
    std::vector<Widget*> widgets;
    strip->GetComponentsInChildren(widgets, true);
    if (widgets.empty()) return;
    const glm::vec2 shift = at - glm::vec2(widgets.front()->rect.x, widgets.front()->rect.y);
    for (Widget* w : widgets) {
        w->rect.x += shift.x;
        w->rect.y += shift.y;
    }
    strip->SetParent(window);
}

struct ButtonRow {
    const char* name;
    const char* label;
    UiRect rect;
    GameObject* parent;
    Action action;
};

}  // namespace

// The city menu's windows, for the GameManagerCity of AddCityHud. Each is a dialog, so it lies
// over the pause menu or the driving screen it was opened from.
void AddCityWindows(Scene& s) {
    auto* manager = s.FindObjectOfType<GameManagerCity>(true);
    manager->PauseMenu = s.Find("PausePanel");

    manager->OnTraffic = Window(s, "TrafficWindow", 480, 280, "City traffic",
                                "Fill the streets with traffic for 500 $.");
    ScreenRows earn;
    AddNotEnoughWindow(earn, {.name = "EarnWindow",
                              .title = "NOT ENOUGH MONEY",
                              .message = "Collect cash and pass speed cameras to earn more.",
                              .closeName = "EarnCloseButton"});
    manager->EarnWindow = BuildScreen(s, earn.Rows(), kMenuLook).Object("EarnWindow");
    manager->Setings =
        Window(s, "SettingsWindow", kSettingsWindowSize.x, kSettingsWindowSize.y, "Settings", "");
    // The settings panel's own options go under this object.
    s.CreateObject("SettingsContent", manager->Setings);
    MoveIntoWindow(s.Find("ControlSchemeChooser"), manager->Setings, kSteeringRow);
    manager->NoAdsWindow =
        Window(s, "NoAdsWindow", 480, 260, "No ads", "This game shows no adverts, ever.");
    manager->OnDrift = Window(s, "DriftWindow", 520, 300, "Drift",
                              "Slide through the corners: the longer and faster, the more points.");

    GameObject* pause = manager->PauseMenu;
    const ButtonRow rows[] = {
        {"TrafficBuyButton", "Buy 500 $", ui::At(Anchor::Center, -110, 90, 190, 56),
         manager->OnTraffic, &GameManagerCity::ActivateTraffic},
        {"TrafficCloseButton", "Close", ui::At(Anchor::Center, 110, 90, 190, 56),
         manager->OnTraffic, &GameManagerCity::CloseTrafficWindow},
        {"NoAdsButton", "No ads", ui::At(Anchor::Center, -110, kSettingsBottomRow, 190, 56),
         manager->Setings, &GameManagerCity::OpenNoAdsWindow},
        {"SettingsCloseButton", "Close", ui::At(Anchor::Center, 110, kSettingsBottomRow, 190, 56),
         manager->Setings, &GameManagerCity::CloseSet},
        {"NoAdsCloseButton", "Close", ui::At(Anchor::Center, 0, 80, 190, 56), manager->NoAdsWindow,
         &GameManagerCity::CloseNoAdsWindow},
        {"DriftCloseButton", "Close", ui::At(Anchor::Center, 0, 100, 190, 56), manager->OnDrift,
         &GameManagerCity::CloseDriftWindow},
        {"SettingsButton", "Settings", ui::At(Anchor::Center, 380, -285, 170, 50), pause,
         &GameManagerCity::OpenSettings},
        {"RestartButton", "Restart", ui::At(Anchor::Center, -380, 275, 170, 60), pause,
         &GameManagerCity::Restart},
    };
    for (const ButtonRow& row : rows)
        ui::MakeButton(s, row.name, row.label, row.rect, row.parent)
            ->AddListener([manager, action = row.action] { (manager->*action)(); });
    // Escape closes the newest of these windows, as in every menu.
    for (const char* close :
         {"TrafficCloseButton", "SettingsCloseButton", "NoAdsCloseButton", "DriftCloseButton"})
        s.Find(close)->GetComponent<Button>()->shortcut = "escape";
}

}  // namespace bd
