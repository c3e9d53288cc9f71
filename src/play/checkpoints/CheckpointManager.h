#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/carkit/GateSequence.h"

namespace bd {

// A level's gates shown one at a time: gate 0 when the scene starts, the next one each time
// the kit's gate or trailer hitch reports the shown one reached, none after the last.
class CheckpointManager : public Component, public GateSequence {
    BD_COMPONENT(CheckpointManager)
  public:
    std::vector<GameObject*> checkpoints;
    int currentCheckpoint = 0;

    // Past the last gate (every gate reached).
    bool finished() const;

    void NextCheckpoint() override;

    void Start() override;
    void Describe(Describer& d) override;

  private:
    void ShowOnly(int index);
};

}  // namespace bd
