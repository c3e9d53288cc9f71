#pragma once

#include "platform/Component.h"

namespace bd {

class Image;
class Slider;

// The hue bar beside the palette: pressing or dragging on its picture (the pointer area of its
// object) sets the picker's `Hue` slider, hue 0 at the bottom and 1 at the top, and `Marker`
// shows where the value is.
class HueBar : public Component {
    BD_COMPONENT(HueBar)
  public:
    bd::Slider* Hue = nullptr;
    Image* Marker = nullptr;

    void Awake() override;
    void LateUpdate() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
