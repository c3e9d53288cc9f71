#pragma once

#include "platform/Component.h"

namespace bd {

class MoneyCounter;

// The city's menu controller: opens and closes the city's windows, buys the traffic, restarts
// the city or returns to the garage.
class GameManagerCity : public Component {
    BD_COMPONENT(GameManagerCity)
  public:
    static constexpr int kTrafficPrice = 500;

    GameObject* PauseMenu = nullptr;
    GameObject* Setings = nullptr;
    GameObject* EarnWindow = nullptr;  // shown when the money is short
    GameObject* OnTraffic = nullptr;   // the traffic offer
    GameObject* OnDrift = nullptr;
    GameObject* NoAdsWindow = nullptr;
    GameObject* TrafficCars = nullptr;         // hidden until bought
    GameObject* TrafficButton = nullptr;       // opens the offer; hidden once the traffic drives
    bd::MoneyCounter* MoneyCounter = nullptr;  // the scene's wallet when left unset

    void OpenPause();
    void ResumePause();
    void OpenSettings();
    void CloseSet();
    void CloseEarnWindow();
    void OpenNoAdsWindow();
    void CloseNoAdsWindow();
    void OpenTrafficWindow();
    void CloseTrafficWindow();
    void OpenDriftWindow();
    void CloseDriftWindow();
    // Pays 500 and shows the traffic; short of money it shows EarnWindow instead. Traffic
    // already driving is not sold again, and its button goes once it is bought.
    void ActivateTraffic();
    void Restart();
    void Garage();

    void Start() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
