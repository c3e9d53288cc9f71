#pragma once

#include "platform/Scene.h"
#include "platform/ui/Widget.h"

namespace bd {

class Button;
class InputField;
class MenuHub;
class NickName;
class Statistics;
class Text;

// Menu pieces that several scenes share (the garage uses them). Each builder creates uniquely
// named objects, wires the component and its buttons, and returns what a scene may still wire.

struct NicknameWindowUi {
    NickName* nickName = nullptr;  // on object "NickName"
    GameObject* window = nullptr;  // "NicknameWindow", shown
    InputField* input = nullptr;   // "NicknameInput"
    // "NicknameOkButton": SetNickname, then CloseNick once a nickname was taken; a refusal
    // says why in "NicknameMessage".
    Button* okButton = nullptr;
    // "CloseNicknameWindowButton": hidden until the player finishes typing; CloseNick.
    Button* closeButton = nullptr;
    Text* garageLabel = nullptr;  // "NickGarage", at `labelRect`
};
NicknameWindowUi BuildNicknameWindow(Scene& s, UiRect labelRect, GameObject* parent = nullptr);

struct StatisticsUi {
    // On object "Statistics", which stays shown so the panel fills when the scene starts.
    Statistics* statistics = nullptr;
    GameObject* panel = nullptr;    // "StatisticsPanel", hidden until a scene button shows it
    Button* closeButton = nullptr;  // "CloseStatisticsButton"
};
// `levelXpMax` is the experience bar's maximum; "LevelXP" above it shows as the maximum.
StatisticsUi BuildStatisticsPanel(Scene& s, float levelXpMax = 10000, GameObject* parent = nullptr);

// The panels MenuHub switches. A scene passes the ones it already has (its settings panel, its
// parking list, its game mode choice); each one left null is made here, hidden, with a title
// and a close button. The weather and time-of-day panels made here hold choice buttons that
// store their choice (object "WeatherChoice") and step the sequence on (weather, then time of
// day, then game mode).
struct MenuHubPanels {
    GameObject* WeatherSelect = nullptr;    // made: "WeatherSelect"
    GameObject* TimeofDaySelect = nullptr;  // made: "TimeofDaySelect"
    GameObject* ParkingSelect = nullptr;    // made: "ParkingSelect"
    GameObject* GameModeSelect = nullptr;   // made: "GameModeSelect"
    GameObject* Settings = nullptr;         // made: "SettingsPanel"
};
struct MenuHubUi {
    MenuHub* hub = nullptr;  // on object "MenuHub"
    MenuHubPanels panels;    // all five set
};
MenuHubUi BuildMenuHub(Scene& s, MenuHubPanels given = {}, GameObject* parent = nullptr);

class ConnectionChecker;
// The no-internet notice at `rect` (hidden until the check says so) with its OK button, and
// the ConnectionChecker that shows it.
ConnectionChecker* BuildNoConnectionWindow(Scene& s, UiRect rect);

}  // namespace bd
