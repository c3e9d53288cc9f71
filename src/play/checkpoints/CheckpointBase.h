#pragma once

#include "platform/Component.h"

namespace bd {

// A gate of a lap course: a trigger volume on its object. Any car of the vehicle package that
// drives through it (its object carries a VehicleController; the player's or another) reports
// the gate's index to every course shown in the scene (OnCheckpointPassed).
class CheckpointBase : public Component {
    BD_COMPONENT(CheckpointBase)
  public:
    int CheckpointIndex = 0;

    // The notification every gate shares: each CheckpointList shown in `scene` gets `index`,
    // in scene order. With none shown nothing happens.
    static void OnCheckpointPassed(Scene& scene, int index);

    void OnTriggerEnter(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
