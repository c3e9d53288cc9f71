#pragma once

#include "platform/Component.h"

namespace bd {

class InputSystem;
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
    long shown_ = -1;  // the km/h the text shows, -1 before the first frame
};

}  // namespace bd
