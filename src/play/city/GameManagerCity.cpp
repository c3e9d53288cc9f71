/*
 * Runs the city's menus: small open and close methods switch one window each, and Describe
 * publishes them by name as operations beside the fields they act on. Buying the traffic is the
 * one step with conditions: it checks the cars, then the wallet found in Start, and only then
 * changes what is shown. Restart and Garage leave the menus by loading a scene.
 */
#include "play/city/GameManagerCity.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "progress/MoneyCounter.h"

namespace bd {
namespace {

// Ignores an unset window, so a scene may leave out windows it does not have.
void Show(GameObject* window, bool shown) {
    if (window) window->SetActive(shown);
}

}  // namespace

void GameManagerCity::Start() {
    if (!MoneyCounter) MoneyCounter = scene().FindObjectOfType<bd::MoneyCounter>(true);
}

void GameManagerCity::OpenPause() { Show(PauseMenu, true); }
void GameManagerCity::ResumePause() { Show(PauseMenu, false); }
void GameManagerCity::OpenSettings() { Show(Setings, true); }
void GameManagerCity::CloseSet() { Show(Setings, false); }
void GameManagerCity::CloseEarnWindow() { Show(EarnWindow, false); }
void GameManagerCity::OpenNoAdsWindow() { Show(NoAdsWindow, true); }
void GameManagerCity::CloseNoAdsWindow() { Show(NoAdsWindow, false); }
void GameManagerCity::OpenTrafficWindow() { Show(OnTraffic, true); }
void GameManagerCity::CloseTrafficWindow() { Show(OnTraffic, false); }
void GameManagerCity::OpenDriftWindow() { Show(OnDrift, true); }
void GameManagerCity::CloseDriftWindow() { Show(OnDrift, false); }

void GameManagerCity::ActivateTraffic() {
    // Checked before paying, so that asking again while the cars are active costs nothing and just
    // closes the offer.
    if (TrafficCars && TrafficCars->activeSelf()) {
        Show(OnTraffic, false);
        return;
    }
    // A missing wallet counts as a refused payment. The offer stays as it was, since this path
    // only adds EarnWindow.
    if (!MoneyCounter || !MoneyCounter->Pay(kTrafficPrice)) {
        Show(EarnWindow, true);
        return;
    }
    // Reached only after Pay has returned true, so the cars never appear unpaid through this
    // method.
    Show(TrafficCars, true);
    MoneyCounter->RefreshDisplay();
    Show(OnTraffic, false);
    Show(TrafficButton, false);
}

// Loads the running scene by its own build index, so no scene name is needed here.
void GameManagerCity::Restart() { engine().LoadScene(scene().buildIndex()); }

void GameManagerCity::Garage() { engine().LoadScene("Garage"); }

void GameManagerCity::Describe(Describer& d) {
    d.Field("PauseMenu", PauseMenu);
    d.Field("Setings", Setings);
    d.Field("EarnWindow", EarnWindow);
    d.Field("OnTraffic", OnTraffic);
    d.Field("OnDrift", OnDrift);
    d.Field("NoAdsWindow", NoAdsWindow);
    d.Field("TrafficCars", TrafficCars);
    d.Field("TrafficButton", TrafficButton);
    d.Field("MoneyCounter", MoneyCounter);
    d.Op("OpenPause", [this] { OpenPause(); });
    d.Op("ResumePause", [this] { ResumePause(); });
    d.Op("OpenSettings", [this] { OpenSettings(); });
    d.Op("CloseSet", [this] { CloseSet(); });
    d.Op("CloseEarnWindow", [this] { CloseEarnWindow(); });
    d.Op("OpenNoAdsWindow", [this] { OpenNoAdsWindow(); });
    d.Op("CloseNoAdsWindow", [this] { CloseNoAdsWindow(); });
    d.Op("OpenTrafficWindow", [this] { OpenTrafficWindow(); });
    d.Op("CloseTrafficWindow", [this] { CloseTrafficWindow(); });
    d.Op("OpenDriftWindow", [this] { OpenDriftWindow(); });
    d.Op("CloseDriftWindow", [this] { CloseDriftWindow(); });
    d.Op("ActivateTraffic", [this] { ActivateTraffic(); });
    d.Op("Restart", [this] { Restart(); });
    d.Op("Garage", [this] { Garage(); });
}

}  // namespace bd
