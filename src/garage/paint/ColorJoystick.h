#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace bd {

class ColorPickerCore;
class Image;
class Widget;

// The palette's knob: dragging it (or pressing or dragging on the palette) picks saturation
// along x and brightness along y at the picker's current hue. The knob's widgets are on its own
// object; `Center` shows the colour.
class ColorJoystick : public Component {
    BD_COMPONENT(ColorJoystick)
  public:
    Image* Center = nullptr;
    Widget* PaletteRect = nullptr;
    ColorPickerCore* ColorPicker = nullptr;

    void Awake() override;
    // The pointer at a canvas point: the knob goes there (kept inside the palette) and the
    // picker takes the colour under it, made opaque.
    void OnDrag(glm::vec2 canvas);
    // Puts the knob at a point of the palette in its own units: (0, 0) is the lower-left
    // corner, (width, height) the upper right.
    void MoveTo(glm::vec2 local);
    // Where the knob is, in the palette's units.
    glm::vec2 Position() const { return local_; }
    void Describe(Describer& d) override;

  private:
    glm::vec2 local_{0.f};
};

}  // namespace bd
