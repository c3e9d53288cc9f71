#pragma once

#include <vector>

#include "platform/Component.h"

namespace bd {

class Button;
class DriftManager;

// Lets the player try each drift mode: `modeButtons[m]` chooses mode m for the scene's
// manager, and the button of the running mode is marked.
class DriftModeChooser : public Component {
    BD_COMPONENT(DriftModeChooser)
  public:
    DriftManager* manager = nullptr;
    std::vector<Button*> modeButtons;

    // A number outside the buttons changes nothing.
    void ChooseMode(int mode);

    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
