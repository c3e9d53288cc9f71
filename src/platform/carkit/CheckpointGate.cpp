/*
 * Hides the gate when an object with the wanted tag enters, then advances its sequence if one is
 * found.
 */
#include "platform/carkit/CheckpointGate.h"

#include "platform/GameObject.h"
#include "platform/carkit/GateSequence.h"

namespace bd {

void CheckpointGate::OnTriggerEnter(GameObject& other) {
    // An empty triggerTag must match nothing, or untagged objects would pass the gate.
    if (triggerTag.empty() || other.tag != triggerTag) return;
    gameObject().SetActive(false);
    if (GateSequence* sequence = FindGateSequence(gameObject())) sequence->NextCheckpoint();
}

void CheckpointGate::Describe(Describer& d) { d.Field("triggerTag", triggerTag); }

}  // namespace bd
