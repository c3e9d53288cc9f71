#include "play/drift/DriftCollision.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "play/drift/DriftManager.h"

namespace bd {

void DriftCollision::Awake() { manager = scene().FindObjectOfType<DriftManager>(true); }

void DriftCollision::Start() {
    if (!manager) manager = scene().FindObjectOfType<DriftManager>(true);
}

void DriftCollision::OnCollisionEnter(GameObject& other) {
    // Only the player's car scores, so only its hits cost points.
    if (manager && gameObject().tag == "Player" && other.tag == cornerTag) manager->driftScore = 0;
}

void DriftCollision::Describe(Describer& d) {
    d.Field("manager", manager);
    d.Field("cornerTag", cornerTag);
}

}  // namespace bd
