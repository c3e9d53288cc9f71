#pragma once

#include <vector>

#include "platform/Component.h"

namespace bd {

class CarCheckpointController;
class CheckpointBase;

// A lap course: while shown it hears every gate passed in the scene, checks that the gates come
// in order and counts the laps of its racing car's progress record. Passing gate 0 once more
// after MaxLaps + 1 rounds wins ("Win" in the log); a gate out of turn is logged and ignored.
class CheckpointList : public Component {
    BD_COMPONENT(CheckpointList)
  public:
    std::vector<CheckpointBase*> Checkpoints;  // only their number counts
    int MaxLaps = 0;
    CarCheckpointController* CarCheckpoint = nullptr;

    void LapsLogic(int CurrentCheckpoint);
    // The win condition of LapsLogic, as the progress record stands.
    bool Won() const;

    void Describe(Describer& d) override;
};

}  // namespace bd
