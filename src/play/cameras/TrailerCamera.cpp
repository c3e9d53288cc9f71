/*
 * Switches the view and locks the switcher when the player's car enters the trigger, and undoes
 * both when it leaves. The checkpoints are hidden at the start and stay shown after the first
 * entry, since leaving does not touch them.
 */
#include "play/cameras/TrailerCamera.h"

#include "platform/Scene.h"
#include "platform/carkit/CameraSwitcher.h"

namespace bd {

void TrailerCamera::Start() {
    if (checkPoints) checkPoints->SetActive(false);
    manager = scene().FindObjectOfType<CameraSwitcher>(true);
}

void TrailerCamera::OnTriggerEnter(GameObject& other) {
    if (other.tag != "Player") return;
    if (manager) {
        manager->ActivateCamera(cameraIndex);
        manager->locked = true;
    }
    if (checkPoints) checkPoints->SetActive(true);
    if (helpArrow) {
        scene().Destroy(helpArrow);
        // Cleared so that a later entry does not destroy the arrow again.
        helpArrow = nullptr;
    }
}

void TrailerCamera::OnTriggerExit(GameObject& other) {
    if (other.tag != "Player") return;
    if (manager) {
        manager->ActivateCamera(0);
        manager->locked = false;
    }
}

void TrailerCamera::Describe(Describer& d) {
    d.Field("manager", manager);
    d.Field("cameraIndex", cameraIndex);
    d.Field("helpArrow", helpArrow);
    d.Field("checkPoints", checkPoints);
}

}  // namespace bd
