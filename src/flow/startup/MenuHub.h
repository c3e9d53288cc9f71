#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// The main menu's panel switcher. Drive, Weather and TimeDay step through weather, time of day
// and game mode; the choices themselves are made by the buttons inside those panels.
class MenuHub : public Component {
    BD_COMPONENT(MenuHub)
  public:
    GameObject* WeatherSelect = nullptr;
    GameObject* TimeofDaySelect = nullptr;
    GameObject* ParkingSelect = nullptr;
    GameObject* GameModeSelect = nullptr;
    GameObject* Settings = nullptr;

    void OpenSettings();
    void CloseSettings();
    void Parking();
    void Drive();
    void Weather();
    void TimeDay();
    void CloseWeather();
    void CloseTimeDay();
    // Store pages of two other games of the publisher (identifiers from the game's settings).
    void CrossOne();
    void CrossTwo();
    void Describe(Describer& d) override;
};

}  // namespace bd
