#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

// The kit's gate: a trigger volume on its object. When an object with the tag `triggerTag`
// enters it, the gate hides itself and advances its gate sequence (FindGateSequence).
class CheckpointGate : public Component {
    BD_COMPONENT(CheckpointGate)
  public:
    std::string triggerTag;  // the passing car's tag, set by the game

    void OnTriggerEnter(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
