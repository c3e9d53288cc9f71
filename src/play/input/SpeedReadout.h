#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace bd {

class InputSystem;
class PlayerVehicle;
class Text;

// The driving screen's speed: the vehicle layer's dashboard reading in whole km/h, and the
// R sign while the reverse gear of the level's input is in.
class SpeedReadout : public Component {
    BD_COMPONENT(SpeedReadout)
  public:
    Text* speedText = nullptr;
    GameObject* reverseSign = nullptr;
    InputSystem* inputSystem = nullptr;

    void Update() override;
    void Describe(Describer& d) override;

  private:
    // The car read, kept between frames; looked up again when it is replaced or hidden.
    ObjectRef<PlayerVehicle> car_;
    long shown_ = -1;  // the km/h the text shows, -1 before the first frame
};

}  // namespace bd
