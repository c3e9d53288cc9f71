/*
 * Builds the city's read-outs and three of its scene buttons. The text widgets made here are
 * handed to the MoneyCounter and the KilometresCounter, and the buttons call the kilometre counter
 * or GameManagerCity through captured pointers. Each of those two also receives the object of a
 * button it deals with.
 */
#include "platform/ui/UiBuild.h"
#include "platform/vehicle/DashboardReadings.h"
#include "play/city/GameManagerCity.h"
#include "play/city/KilometresCounter.h"
#include "progress/MoneyCounter.h"
#include "scenes/city/CityProps.h"
#include "scenes/city/CityScene.h"

namespace bd {

// Top left: money, then the kilometres driven. Right: the engine, traffic and drift buttons of
// GameManagerCity, whose windows AddCityWindows builds.
void AddCityHud(Scene& s) {
    // Centred at x 200 and 390 wide, the strip covers 5 to 395. The texts on it are placed from
    // the screen's corner as well, not from the strip.
    GameObject* hud =
        &ui::MakePanel(s, "CityHud", ui::At(Anchor::TopLeft, 200, 35, 390, 58), city::kHudColour)
             ->gameObject();
    GameObject* walletObject = s.CreateObject("CityWallet");
    auto* wallet = walletObject->AddComponent<MoneyCounter>();
    wallet->moneyText =
        ui::MakeText(s, "MoneyText", "", ui::At(Anchor::TopLeft, 105, 35, 190, 48), hud, 30);

    GameObject* counterObject = s.CreateObject("KilometresCounter");
    counterObject->AddComponent<DashboardReadings>();
    auto* counter = counterObject->AddComponent<KilometresCounter>();
    counter->ClaimedDistance =
        ui::MakeText(s, "KilometresText", "", ui::At(Anchor::TopLeft, 280, 35, 130, 48), hud, 30);
    // Right alignment pins the number's end at x 345 (280 plus half of 130), just short of the
    // unit's box, which starts at 356.
    counter->ClaimedDistance->align = TextAlign::Right;
    // The unit starts a space after the number, whatever its width.
    ui::MakeText(s, "KilometresUnit", "km", ui::At(Anchor::TopLeft, 376, 35, 40, 48), hud, 24)
        ->align = TextAlign::Left;

    // Slots 1, 2 and 4 are used here; 0 and 3 belong to Parkour and the lap race.
    Button* engine = ui::MakeButton(s, "EngineButton", "Engine", city::SceneButtonSlot(1));
    engine->AddListener([counter] { counter->StartEngine(); });
    counter->StartButton = &engine->gameObject();

    auto* manager = s.CreateObject("GameManagerCity")->AddComponent<GameManagerCity>();
    Button* traffic = ui::MakeButton(s, "TrafficButton", "Traffic", city::SceneButtonSlot(2));
    traffic->AddListener([manager] { manager->OpenTrafficWindow(); });
    manager->TrafficButton = &traffic->gameObject();
    ui::MakeButton(s, "DriftButton", "Drift", city::SceneButtonSlot(4))->AddListener([manager] {
        manager->OpenDriftWindow();
    });
}

}  // namespace bd
