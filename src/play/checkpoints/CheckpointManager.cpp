/*
 * Steps through a list of gates by index, with ShowOnly switching one on and the others off. An
 * index past the end matches no gate, which is how the last step hides them all.
 */
#include "play/checkpoints/CheckpointManager.h"

#include <limits>

#include "platform/GameObject.h"

namespace bd {

void CheckpointManager::ShowOnly(int index) {
    for (std::size_t i = 0; i < checkpoints.size(); ++i)
        if (checkpoints[i]) checkpoints[i]->SetActive(static_cast<int>(i) == index);
}

void CheckpointManager::Start() { ShowOnly(0); }

void CheckpointManager::NextCheckpoint() {
    // Stops at the largest int, as going past it would overflow.
    if (currentCheckpoint < std::numeric_limits<int>::max()) ++currentCheckpoint;
    ShowOnly(currentCheckpoint);
}

bool CheckpointManager::finished() const {
    return currentCheckpoint >= static_cast<int>(checkpoints.size());
}

void CheckpointManager::Describe(Describer& d) {
    d.Field("checkpoints", checkpoints);
    d.Field("currentCheckpoint", currentCheckpoint);
    d.Op("NextCheckpoint", [this] { NextCheckpoint(); });
}

}  // namespace bd
