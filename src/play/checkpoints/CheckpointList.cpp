/*
 * Checks each reported gate against the car's progress record and moves that record on; the list
 * itself stores no progress.
 */
#include "play/checkpoints/CheckpointList.h"

#include <limits>

#include "platform/Log.h"
#include "play/checkpoints/CarCheckpointController.h"
#include "play/checkpoints/CheckpointBase.h"

namespace bd {

void CheckpointList::LapsLogic(int passed) {
    if (!CarCheckpoint) return;
    CarCheckpointController& car = *CarCheckpoint;
    // An empty list gives -1, so every index then counts as wrong.
    const int last = static_cast<int>(Checkpoints.size()) - 1;
    // A gate outside the list (a stored or scripted number) is as wrong as the wrong gate.
    if (passed != car.CurrentCheckpoint || passed < 0 || passed > last) {
        log().Write("it's wrong Checkpoint return back");
    } else if (passed == last) {
        car.NewCheckpoint(0);
        car.NewLap();
    } else {
        car.NewCheckpoint(passed + 1);
    }
    if (Won()) log().Write("Win");
}

bool CheckpointList::Won() const {
    if (!CarCheckpoint || MaxLaps == std::numeric_limits<int>::max()) return false;
    // With 4 gates and MaxLaps 2, the third pass of gate 3 makes CurrentLap 3, and gate 0 after it
    // makes CurrentCheckpoint 1: won.
    return CarCheckpoint->CurrentCheckpoint == 1 && CarCheckpoint->CurrentLap == MaxLaps + 1;
}

void CheckpointList::Describe(Describer& d) {
    d.Field("Checkpoints", Checkpoints);
    d.Field("MaxLaps", MaxLaps);
    d.Field("CarCheckpoint", CarCheckpoint);
    d.Op("LapsLogic", [this](int passed) { LapsLogic(passed); });
}

}  // namespace bd
