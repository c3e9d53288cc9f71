#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace bd {

class HitchJoint;

// The kit's trailer hitch: a trigger volume at a trailer's tow eye. When the towing car's
// connector (a collider whose object is named `connectorName`) enters it and the trailer is
// not hooked yet, the hitch joins the trailer to that car with `joint`, raises `onHooked` and
// advances the gate sequence among its parents (FindGateSequence) once.
class TrailerHitch : public Component {
    BD_COMPONENT(TrailerHitch)
  public:
    std::string connectorName;    // set by the game
    HitchJoint* joint = nullptr;  // on the trailer's body; its anchor is the tow eye
    Event<> onHooked;

    bool hooked() const { return hooked_; }

    void OnTriggerEnter(GameObject& other) override;
    void Describe(Describer& d) override;

  private:
    bool hooked_ = false;
};

}  // namespace bd
