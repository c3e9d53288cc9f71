/*
 * Shows the success object when the player's car enters the trigger, and looks up the level's
 * judge once at the start.
 */
#include "play/levels/CollisionItemStuntsFinish.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/carkit/ParkingJudge.h"

namespace bd {

void CollisionItemStuntsFinish::Start() {
    // Without an object tagged "Manager" the field keeps the value it had.
    if (GameObject* manager = scene().FindWithTag("Manager"))
        triggerManager = manager->GetComponent<ParkingJudge>();
}

void CollisionItemStuntsFinish::OnTriggerEnter(GameObject& other) {
    if (CanCollid || other.tag != "Player") return;
    if (FinishSuccess) FinishSuccess->SetActive(true);
}

void CollisionItemStuntsFinish::Describe(Describer& d) {
    d.Field("FinishSuccess", FinishSuccess);
    d.Field("triggerManager", triggerManager);
    d.Field("CanCollid", CanCollid);
}

}  // namespace bd
