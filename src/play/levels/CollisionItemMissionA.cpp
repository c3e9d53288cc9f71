/*
 * Opens a panel when the player's car enters the trigger and closes it on exit.
 */
#include "play/levels/CollisionItemMissionA.h"

#include "platform/GameObject.h"

namespace bd {

void CollisionItemMissionA::OnTriggerEnter(GameObject& other) {
    if (CanCollid || other.tag != "Player") return;
    if (OptionsPanel) OptionsPanel->SetActive(true);
}

void CollisionItemMissionA::OnTriggerExit(GameObject&) {
    // Setting CanCollid while the panel is open also stops the exit from hiding it.
    if (CanCollid) return;
    if (OptionsPanel) OptionsPanel->SetActive(false);
}

void CollisionItemMissionA::Describe(Describer& d) {
    d.Field("OptionsPanel", OptionsPanel);
    d.Field("CanCollid", CanCollid);
}

}  // namespace bd
