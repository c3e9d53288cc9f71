/*
 * Switches the menu's panels by setting their active flags through Show, which skips a panel that
 * is not assigned. Weather, time of day and game mode form a chain: Drive opens its first panel,
 * and Weather and TimeDay each open the next one and hide their own. The panels' active flags are
 * the only record of how far the player has come.
 */
#include "flow/startup/MenuHub.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace bd {
namespace {

void Show(GameObject* panel, bool on) {
    if (panel) panel->SetActive(on);
}

}  // namespace

void MenuHub::OpenSettings() { Show(Settings, true); }

void MenuHub::CloseSettings() { Show(Settings, false); }

void MenuHub::Parking() { Show(ParkingSelect, true); }

void MenuHub::Drive() { Show(WeatherSelect, true); }

void MenuHub::Weather() {
    Show(TimeofDaySelect, true);
    Show(WeatherSelect, false);
}

// The last step of the chain. CloseTimeDay hides the same panel without opening game mode, which
// is how the chain is left early.
void MenuHub::TimeDay() {
    Show(GameModeSelect, true);
    Show(TimeofDaySelect, false);
}

void MenuHub::CloseWeather() { Show(WeatherSelect, false); }

void MenuHub::CloseTimeDay() { Show(TimeofDaySelect, false); }

// The identifier is joined straight to the configured prefix with no separator, so the prefix has
// to end exactly where the identifier begins.
void MenuHub::CrossOne() {
    const GameConfig& c = engine().services().config;
    engine().services().links.Open(c.storePrefix + c.crossOneId);
}

void MenuHub::CrossTwo() {
    const GameConfig& c = engine().services().config;
    engine().services().links.Open(c.storePrefix + c.crossTwoId);
}

void MenuHub::Describe(Describer& d) {
    d.Field("WeatherSelect", WeatherSelect);
    d.Field("TimeofDaySelect", TimeofDaySelect);
    d.Field("ParkingSelect", ParkingSelect);
    d.Field("GameModeSelect", GameModeSelect);
    d.Field("Settings", Settings);
    d.Op("OpenSettings", [this] { OpenSettings(); });
    d.Op("CloseSettings", [this] { CloseSettings(); });
    d.Op("Parking", [this] { Parking(); });
    d.Op("Drive", [this] { Drive(); });
    d.Op("Weather", [this] { Weather(); });
    d.Op("TimeDay", [this] { TimeDay(); });
    d.Op("CloseWeather", [this] { CloseWeather(); });
    d.Op("CloseTimeDay", [this] { CloseTimeDay(); });
    d.Op("CrossOne", [this] { CrossOne(); });
    d.Op("CrossTwo", [this] { CrossTwo(); });
}

}  // namespace bd
