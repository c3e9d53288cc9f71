#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace bd {

class ColorPickerCore;
class InputField;
class Slider;

// One numeric slider of the picker (R, G, B, H, S, V or A): a slider from 0 to 1 and a number
// field beside it that shows MaxValue x the value. Moving the slider or typing a number tells
// the picker, unless the picker is writing its own widgets.
class ColorSlider : public Component {
    BD_COMPONENT(ColorSlider)
  public:
    std::int32_t MaxValue = 255;
    bd::Slider* Slider = nullptr;
    InputField* NumberField = nullptr;
    ColorPickerCore* ColorPicker = nullptr;

    void Awake() override;
    // From the picker: the slider takes `value`, the field its number.
    void SetValue(float value);
    float value() const;
    // The player moved the slider.
    void OnSliderMoved();
    // The player typed: minus signs are dropped, an empty field stays empty, a number above
    // MaxValue shows MaxValue.
    void OnNumberTyped(const std::string& text);
    void Describe(Describer& d) override;

  private:
    bool PickerLocked() const;
    void ShowNumber();
};

}  // namespace bd
