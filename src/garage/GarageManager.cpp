/*
 * Switches the garage's panels through one helper: each open or close method hands Switch a list
 * of objects to show and a list to hide. No method checks which panel is showing or remembers what
 * it replaced, so going back works only because each close method names the panel to return to.
 * Describe publishes the panels as fields and the methods as ops under their own names.
 */
#include "garage/GarageManager.h"

#include <initializer_list>

#include "platform/GameObject.h"
#include "platform/SoundSource.h"

namespace bd {
namespace {

// Shows first and hides second, so an object named in both lists ends up hidden. A null entry is
// skipped and the rest of the list is still handled, so a panel that was not set does not stop the
// switch.
void Switch(std::initializer_list<GameObject*> show, std::initializer_list<GameObject*> hide) {
    for (GameObject* o : show)
        if (o) o->SetActive(true);
    for (GameObject* o : hide)
        if (o) o->SetActive(false);
}

}  // namespace

void GarageManager::HomePanelOpen() { Switch({HomePanel}, {}); }
void GarageManager::HomePanelClose() { Switch({}, {HomePanel}); }
void GarageManager::CustomizationPanelOpen() { Switch({CustomizationPanel}, {HomePanel}); }
void GarageManager::CustomizationPanelClose() { Switch({HomePanel}, {CustomizationPanel}); }
// Opens without hiding anything: whichever panel was active before stays active, and the matching
// close method brings nothing back.
void GarageManager::MainTuningPanelOpen() { Switch({MainTuningPanel}, {}); }
void GarageManager::MainTuningPanelClose() { Switch({}, {MainTuningPanel}); }
// The vinyl and full-body paint panels take the place of the main tuning panel, so their close
// methods must show it again or no tuning panel would be left.
void GarageManager::TuningVynilPanelOpen() { Switch({TuningVynilPanel}, {MainTuningPanel}); }
void GarageManager::TuningVynilPanelClose() { Switch({MainTuningPanel}, {TuningVynilPanel}); }
void GarageManager::TuningPaintFullbodyOpen() { Switch({TuningPaintFullbody}, {MainTuningPanel}); }
void GarageManager::TuningPaintFullbodyClose() { Switch({MainTuningPanel}, {TuningPaintFullbody}); }
void GarageManager::RingsPanelOpen() { Switch({RingsPanel}, {CustomizationPanel}); }
// Shows two panels although RingsPanelOpen hides only one, so MainTuningPanel is active afterwards
// even if it was closed before.
void GarageManager::RingsPanelClose() {
    Switch({CustomizationPanel, MainTuningPanel}, {RingsPanel});
}
void GarageManager::ModeSelectOpen() { Switch({GameModeSelector}, {}); }
void GarageManager::ModeSelectClose() { Switch({}, {GameModeSelector}); }
void GarageManager::ParkingSelectOpen() { Switch({ParkingLevelSelect}, {}); }
// Hides the mode selector too, because ParkingSelectOpen leaves it active underneath; one close
// therefore leaves both steps.
void GarageManager::ParkingSelectClose() { Switch({}, {ParkingLevelSelect, GameModeSelector}); }
void GarageManager::CloseEarn() { Switch({}, {EarnWindow}); }

void GarageManager::Describe(Describer& d) {
    d.Field("_audioSources", _audioSources);
    d.Field("HomePanel", HomePanel);
    d.Field("CustomizationPanel", CustomizationPanel);
    d.Field("MainTuningPanel", MainTuningPanel);
    d.Field("TuningPaintPanel", TuningPaintPanel);
    d.Field("TuningVynilPanel", TuningVynilPanel);
    d.Field("TuningPaintFullbody", TuningPaintFullbody);
    d.Field("ParkingLevelSelect", ParkingLevelSelect);
    d.Field("GameModeSelector", GameModeSelector);
    d.Field("RingsPanel", RingsPanel);
    d.Field("EarnWindow", EarnWindow);
    d.Field("ID", ID);
    // Each op captures this component, so it may be called only while the component lives.
    d.Op("HomePanelOpen", [this] { HomePanelOpen(); });
    d.Op("HomePanelClose", [this] { HomePanelClose(); });
    d.Op("CustomizationPanelOpen", [this] { CustomizationPanelOpen(); });
    d.Op("CustomizationPanelClose", [this] { CustomizationPanelClose(); });
    d.Op("MainTuningPanelOpen", [this] { MainTuningPanelOpen(); });
    d.Op("MainTuningPanelClose", [this] { MainTuningPanelClose(); });
    d.Op("TuningVynilPanelOpen", [this] { TuningVynilPanelOpen(); });
    d.Op("TuningVynilPanelClose", [this] { TuningVynilPanelClose(); });
    d.Op("TuningPaintFullbodyOpen", [this] { TuningPaintFullbodyOpen(); });
    d.Op("TuningPaintFullbodyClose", [this] { TuningPaintFullbodyClose(); });
    d.Op("RingsPanelOpen", [this] { RingsPanelOpen(); });
    d.Op("RingsPanelClose", [this] { RingsPanelClose(); });
    d.Op("ModeSelectOpen", [this] { ModeSelectOpen(); });
    d.Op("ModeSelectClose", [this] { ModeSelectClose(); });
    d.Op("ParkingSelectOpen", [this] { ParkingSelectOpen(); });
    d.Op("ParkingSelectClose", [this] { ParkingSelectClose(); });
    d.Op("CloseEarn", [this] { CloseEarn(); });
}

}  // namespace bd
