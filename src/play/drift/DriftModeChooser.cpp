/*
 * Writes the chosen number straight into the manager's mode and, each frame, repaints the buttons
 * from the mode the manager holds, so the highlight also follows a mode changed elsewhere.
 */
#include "play/drift/DriftModeChooser.h"

#include "platform/ui/Button.h"
#include "play/drift/DriftManager.h"

namespace bd {
namespace {

const glm::vec4 kChosen{0.95f, 0.55f, 0.10f, 1.f};
const glm::vec4 kOther{0.22f, 0.25f, 0.32f, 0.92f};

}  // namespace

void DriftModeChooser::ChooseMode(int mode) {
    if (!manager || mode < 0 || mode >= static_cast<int>(modeButtons.size())) return;
    manager->driftMode = static_cast<DriftMode>(mode);
}

void DriftModeChooser::Update() {
    // -1 equals no button index, so without a manager every button gets the plain colour.
    const int running = manager ? static_cast<int>(manager->driftMode) : -1;
    for (std::size_t i = 0; i < modeButtons.size(); ++i)
        if (modeButtons[i])
            modeButtons[i]->color = static_cast<int>(i) == running ? kChosen : kOther;
}

void DriftModeChooser::Describe(Describer& d) {
    d.Field("manager", manager);
    d.Field("modeButtons", modeButtons);
    d.Op("ChooseMode", [this](int mode) { ChooseMode(mode); });
}

}  // namespace bd
