/*
 * Declares the garage's panel switcher: pointers to the panel objects and the methods that turn
 * them on and off. No member says which panel is open; that state lives in the objects' own active
 * flags, so other code that activates a panel cannot put this class out of step.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace bd {

class GameObject;
class SoundSource;

// The garage's panel switcher: each button shows one panel and hides the one it replaces.
class GarageManager : public Component {
    BD_COMPONENT(GarageManager)
  public:
    std::vector<SoundSource*> _audioSources;
    // The panels are borrowed: this class neither creates nor deletes them, and the switching
    // methods skip one that is null.
    GameObject* HomePanel = nullptr;
    GameObject* CustomizationPanel = nullptr;
    GameObject* MainTuningPanel = nullptr;
    GameObject* TuningPaintPanel = nullptr;
    GameObject* TuningVynilPanel = nullptr;
    GameObject* TuningPaintFullbody = nullptr;
    GameObject* ParkingLevelSelect = nullptr;
    GameObject* GameModeSelector = nullptr;
    GameObject* RingsPanel = nullptr;
    GameObject* EarnWindow = nullptr;
    std::int32_t ID = 0;

    void HomePanelOpen();
    void HomePanelClose();
    void CustomizationPanelOpen();
    void CustomizationPanelClose();
    void MainTuningPanelOpen();
    void MainTuningPanelClose();
    void TuningVynilPanelOpen();
    void TuningVynilPanelClose();
    void TuningPaintFullbodyOpen();
    void TuningPaintFullbodyClose();
    void RingsPanelOpen();
    void RingsPanelClose();
    void ModeSelectOpen();
    void ModeSelectClose();
    void ParkingSelectOpen();
    void ParkingSelectClose();
    void CloseEarn();

    void Describe(Describer& d) override;
};

}  // namespace bd
