#pragma once

#include "platform/Component.h"

namespace bd {

class ColorJoystick;

// The palette picture: a press or a drag on it (its object's pointer area) moves the knob.
class PaletteGradient : public Component {
    BD_COMPONENT(PaletteGradient)
  public:
    bd::ColorJoystick* ColorJoystick = nullptr;

    void Awake() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
