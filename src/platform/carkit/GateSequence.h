#pragma once

namespace bd {

class GameObject;

// A sequence of gates shown one at a time: the kit's gates and trailer hitch advance it.
class GateSequence {
  public:
    virtual ~GateSequence() = default;
    virtual void NextCheckpoint() = 0;
};

// The sequence among the object's parents (itself first), else the first one of the scene;
// null when there is none.
GateSequence* FindGateSequence(const GameObject& from);

}  // namespace bd
