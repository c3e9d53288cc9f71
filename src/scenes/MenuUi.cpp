/*
 * Builds the nickname, statistics, choice and no-connection windows and wires each to the
 * component that drives it. A builder creates the component on an object of its own, makes the
 * window and its widgets, stores pointers to them in the component's fields and adds listeners
 * that call back into it. Those listeners hold plain pointers, so components and windows have to
 * live as long as the buttons. In the menu hub a press first stores the choice in WeatherChoice
 * and then tells MenuHub to move on.
 */
#include "scenes/MenuUi.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "flow/startup/ConnectionChecker.h"
#include "flow/startup/MenuHub.h"
#include "flow/startup/NickName.h"
#include "play/weather/WeatherChoice.h"
#include "platform/ui/UiBuild.h"
#include "progress/Statistics.h"

namespace bd {
namespace {

const glm::vec4 kWindowColor{0.08f, 0.1f, 0.14f, 1.f};
const glm::vec4 kLabelColor{0.7f, 0.75f, 0.82f, 1.f};

// The size passed must be that of the panel, which must be centred on the canvas, or the X misses
// the corner. A 720 by 480 panel puts it at (326, -206), 34 in from both edges.
Button* CloseButton(Scene& s, const std::string& name, GameObject* panel, float panelWidth,
                    float panelHeight) {
    Button* b = ui::MakeButton(
        s, name, "X", ui::At(Anchor::Center, panelWidth / 2 - 34, -panelHeight / 2 + 34, 48, 48),
        panel);
    // This hides the panel directly and informs no component; a window whose owner must react
    // needs its own listener, as in ChoicePanel.
    b->AddListener([panel] { panel->SetActive(false); });
    b->shortcut = "escape";
    return b;
}

GameObject* PlainPanel(Scene& s, const std::string& name, const std::string& title,
                       GameObject* parent) {
    GameObject* panel =
        &ui::MakeDialog(s, name, ui::At(Anchor::Center, 0, 0, 760, 420), kWindowColor, parent)
             ->gameObject();
    ui::MakeText(s, name + "Title", title, ui::At(Anchor::Center, 0, -160, 600, 50), panel, 34);
    CloseButton(s, "Close" + name + "Button", panel, 760, 420);
    panel->SetActive(false);
    return panel;
}

// `object` is the name of the button's scene object, `label` the text on it, and `choose` runs on
// a press.
struct Choice {
    std::string object, label;
    std::function<void()> choose;
};

// A panel of choice buttons in a row; each one makes its choice, then runs `next`.
GameObject* ChoicePanel(Scene& s, const std::string& name, const std::string& title,
                        const std::vector<Choice>& choices, std::function<void()> next,
                        std::function<void()> close, GameObject* parent) {
    GameObject* panel =
        &ui::MakeDialog(s, name, ui::At(Anchor::Center, 0, 0, 760, 420), kWindowColor, parent)
             ->gameObject();
    ui::MakeText(s, name + "Title", title, ui::At(Anchor::Center, 0, -160, 600, 50), panel, 34);
    // Centres the row on x = 0: two choices stand at -110 and 110, three at -220, 0 and 220. Four
    // would reach 430 to each side, beyond the panel's half width of 380. The cast comes before
    // the subtraction, so an empty list does not wrap around as an unsigned size.
    float x = -(static_cast<float>(choices.size()) - 1) * 110;
    for (const Choice& choice : choices) {
        Button* button = ui::MakeButton(s, choice.object, choice.label,
                                        ui::At(Anchor::Center, x, 20, 200, 90), panel);
        // The order matters: the choice has to be stored before `next` moves the sequence on.
        // `next` is copied for each button, so it cannot be moved from inside the loop.
        button->AddListener(choice.choose);
        button->AddListener(next);
        x += 220;
    }
    // The same corner CloseButton would compute for 760 by 420, but the press runs `close`, which
    // lets the owner decide what closing means.
    Button* closeButton = ui::MakeButton(s, "Close" + name + "Button", "X",
                                         ui::At(Anchor::Center, 346, -176, 48, 48), panel);
    closeButton->AddListener(std::move(close));
    closeButton->shortcut = "escape";
    panel->SetActive(false);
    return panel;
}

}  // namespace

NicknameWindowUi BuildNicknameWindow(Scene& s, UiRect labelRect, GameObject* parent) {
    NicknameWindowUi out;
    // The component sits beside the window, not on it, so hiding the window leaves its object
    // active.
    out.nickName = s.CreateObject("NickName", parent)->AddComponent<NickName>();
    out.garageLabel = ui::MakeText(s, "NickGarage", "", labelRect, parent, 24);

    out.window = &ui::MakeDialog(s, "NicknameWindow", ui::At(Anchor::Center, 0, 0, 640, 320),
                                 kWindowColor, parent)
                      ->gameObject();
    ui::MakeText(s, "NicknameTitle", "Choose your nickname",
                 ui::At(Anchor::Center, 0, -110, 560, 50), out.window, 32);
    out.input = ui::MakeInputField(s, "NicknameInput", "Nickname",
                                   ui::At(Anchor::Center, 0, -20, 440, 60), out.window);
    Text* message = ui::MakeText(s, "NicknameMessage", "",
                                 ui::At(Anchor::Center, 0, 35, 560, 28), out.window, 20);
    message->color = {1.f, 0.55f, 0.45f, 1.f};
    out.okButton = ui::MakeButton(s, "NicknameOkButton", "OK",
                                  ui::At(Anchor::Center, 0, 90, 200, 64), out.window);
    out.closeButton = ui::MakeButton(s, "CloseNicknameWindowButton", "X",
                                     ui::At(Anchor::Center, 286, -126, 48, 48), out.window);
    out.closeButton->gameObject().SetActive(false);

    NickName* nick = out.nickName;
    nick->nicknameInput = out.input;
    nick->NicknameWindow = out.window;
    nick->CloseNicknameWindowButton = &out.closeButton->gameObject();
    nick->NickGarage = out.garageLabel;
    nick->nicknameMessage = message;
    // The typed text is ignored here because the component holds the input field itself. Ending
    // the edit does not take the name; that needs the OK button.
    out.input->onEndEdit.AddListener([nick](const std::string&) { nick->OnCloseButton(); });
    // A refused name returns false and leaves the window open for another try, whereas the X calls
    // CloseNick without setting a name.
    out.okButton->AddListener([nick] {
        if (nick->SetNickname()) nick->CloseNick();
    });
    out.closeButton->AddListener([nick] { nick->CloseNick(); });
    return out;
}

StatisticsUi BuildStatisticsPanel(Scene& s, float levelXpMax, GameObject* parent) {
    StatisticsUi out;
    GameObject* holder = s.CreateObject("Statistics", parent);
    out.statistics = holder->AddComponent<Statistics>();
    out.panel = &ui::MakeDialog(s, "StatisticsPanel", ui::At(Anchor::Center, 0, 0, 720, 480),
                                kWindowColor, holder)
                     ->gameObject();
    ui::MakeText(s, "StatisticsTitle", "Statistics", ui::At(Anchor::Center, 0, -200, 600, 50),
                 out.panel, 34);

    // Ties each line of the table to the Statistics field that receives its value text, through a
    // pointer to member. A new statistic needs a field there and a row here.
    struct Row {
        const char* label;
        const char* object;
        Text* Statistics::*field;
    };
    const Row rows[] = {
        {"Parking results", "StatTotalPassed", &Statistics::TotalPassed},
        {"Failed attempts", "StatTotalFailed", &Statistics::TotalFailed},
        {"Levels passed", "StatPassedLevels", &Statistics::PassedLevels},
        {"Collisions", "StatTotalCollisions", &Statistics::TotalCollisions},
        {"Coins earned", "StatTotalScores", &Statistics::TotalScores},
    };
    // Five rows run from -130 to 70 and leave y at 120, which puts the experience label at 140 and
    // its bar at 190. One more row would push the bar to 240, right onto the panel's lower edge.
    float y = -130;
    for (const Row& r : rows) {
        Text* label = ui::MakeText(s, std::string(r.object) + "Label", r.label,
                                   ui::At(Anchor::Center, -140, y, 320, 40), out.panel, 24);
        label->align = TextAlign::Left;
        label->color = kLabelColor;
        Text* value =
            ui::MakeText(s, r.object, "0", ui::At(Anchor::Center, 180, y, 240, 40), out.panel, 24);
        value->align = TextAlign::Right;
        // Stores the text in the field the row names; the first row sets TotalPassed.
        out.statistics->*r.field = value;
        y += 50;
    }
    ui::MakeText(s, "StatLevelXpLabel", "Experience", ui::At(Anchor::Center, -140, y + 20, 320, 40),
                 out.panel, 24)
        ->align = TextAlign::Left;
    Slider* bar = ui::MakeSlider(s, "StatLevelXP", ui::At(Anchor::Center, 0, y + 70, 560, 28), 0,
                                 levelXpMax, out.panel);
    bar->wholeNumbers = true;
    bar->interactable = false;  // shows the experience; the player does not set it
    out.statistics->levelXP = bar;
    out.statistics->levelXpTXT = ui::MakeText(
        s, "StatLevelXpText", "0", ui::At(Anchor::Center, 180, y + 20, 240, 40), out.panel, 24);
    out.statistics->levelXpTXT->align = TextAlign::Right;

    // The numbers repeat the size of the dialog above and have to change with it.
    out.closeButton = CloseButton(s, "CloseStatisticsButton", out.panel, 720, 480);
    out.panel->SetActive(false);
    return out;
}

MenuHubUi BuildMenuHub(Scene& s, MenuHubPanels given, GameObject* parent) {
    MenuHubUi out;
    MenuHub* hub = s.CreateObject("MenuHub", parent)->AddComponent<MenuHub>();
    out.hub = hub;
    auto* conditions = s.CreateObject("WeatherChoice", parent)->AddComponent<WeatherChoice>();
    // A reference into the result, so panels made below reach the caller as well as the hub.
    MenuHubPanels& p = out.panels;
    p = given;
    // A panel passed in is used as it stands and gets no listeners here, so its buttons must call
    // the hub themselves. The lambdas made here capture the hub before its panel fields are set,
    // which works because they run only on a press.
    if (!p.WeatherSelect)
        p.WeatherSelect = ChoicePanel(
            s, "WeatherSelect", "Weather",
            {{"WeatherSunnyButton", "Sunny", [conditions] { conditions->ChooseWeather(0); }},
             {"WeatherRainyButton", "Rainy", [conditions] { conditions->ChooseWeather(1); }}},
            [hub] { hub->Weather(); }, [hub] { hub->CloseWeather(); }, parent);
    if (!p.TimeofDaySelect)
        p.TimeofDaySelect = ChoicePanel(
            s, "TimeofDaySelect", "Time of day",
            {{"TimeDayDayButton", "Day", [conditions] { conditions->ChooseTimeOfDay(0); }},
             {"TimeDayNightButton", "Night", [conditions] { conditions->ChooseTimeOfDay(1); }}},
            [hub] { hub->TimeDay(); }, [hub] { hub->CloseTimeDay(); }, parent);
    // The close button of these plain panels just hides them, without a call to the hub.
    if (!p.ParkingSelect) p.ParkingSelect = PlainPanel(s, "ParkingSelect", "Parking", parent);
    if (!p.GameModeSelect) p.GameModeSelect = PlainPanel(s, "GameModeSelect", "Game mode", parent);
    if (!p.Settings) p.Settings = PlainPanel(s, "SettingsPanel", "Settings", parent);

    // Copied only after the gaps are filled, so the hub receives no null panel.
    hub->WeatherSelect = p.WeatherSelect;
    hub->TimeofDaySelect = p.TimeofDaySelect;
    hub->ParkingSelect = p.ParkingSelect;
    hub->GameModeSelect = p.GameModeSelect;
    hub->Settings = p.Settings;
    return out;
}

ConnectionChecker* BuildNoConnectionWindow(Scene& s, UiRect rect) {
    // A notice, not a dialog: it takes nothing from the player, and lies under any window
    // opened after it.
    GameObject* offline = &ui::MakePanel(s, "NoConnectionWindow", rect, kWindowColor)->gameObject();
    // The children are placed in canvas coordinates from the top left, so the anchored rectangle
    // is resolved first. For a box at left 100, 600 wide, the text covers 115 to 575 and the
    // button 590 to 684. The box has to be wider than 140, or the text is left with no width.
    const CanvasBox box = Resolve(rect);
    const float buttonWidth = 110;
    ui::MakeText(s, "NoConnectionText", "No internet connection. You can keep playing offline.",
                 ui::At(Anchor::TopLeft, box.left + (box.width - buttonWidth) / 2,
                        box.top + box.height / 2, box.width - buttonWidth - 30, box.height),
                 offline, 22);
    ui::MakeButton(s, "CloseNoConnectionButton", "OK",
                   ui::At(Anchor::TopLeft, box.left + box.width - buttonWidth / 2 - 8,
                          box.top + box.height / 2, buttonWidth - 16, box.height - 12),
                   offline)
        ->AddListener([offline] { offline->SetActive(false); });
    offline->SetActive(false);
    // Placed on its own object because the window starts hidden, and the checker has to be active
    // to show it.
    auto* checker = s.CreateObject("ConnectionChecker")->AddComponent<ConnectionChecker>();
    checker->NoConnectionWindow = offline;
    return checker;
}

}  // namespace bd
