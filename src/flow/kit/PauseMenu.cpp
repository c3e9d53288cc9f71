/*
 * Switches the panel's own object, the engine's time scale and the paused flag together, for calls
 * from code or through the operations Describe registers.
 */
#include "flow/kit/PauseMenu.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bd {

void PauseMenu::Pause() {
    gameObject().SetActive(true);
    engine().time.timeScale = 0;
    paused_ = true;
}

void PauseMenu::Resume() {
    gameObject().SetActive(false);
    engine().time.timeScale = 1;
    paused_ = false;
}

void PauseMenu::Home() {
    Resume();
    engine().LoadScene(homeScene);
}

void PauseMenu::OnDestroy() {
    // Only a paused menu touches the clock here; after Resume it already runs.
    if (paused_) engine().time.timeScale = 1;
    paused_ = false;
}

void PauseMenu::Describe(Describer& d) {
    d.Field("homeScene", homeScene);
    d.Property("paused", [this] { return Value(paused_); });
    d.Op("Pause", [this] { Pause(); });
    d.Op("Resume", [this] { Resume(); });
    d.Op("Home", [this] { Home(); });
}

}  // namespace bd
