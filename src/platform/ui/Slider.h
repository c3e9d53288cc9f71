#pragma once

#include "platform/Event.h"
#include "platform/ui/Widget.h"

namespace bd {

class Slider : public Widget {
    BD_COMPONENT(Slider)
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // A slider that is not interactable only shows its value: a bar without a knob that the
    // pointer passes through.
    bool interactable = true;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to the range (and rounds when whole numbers); raises the change event only when
    // the stored value differs.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Clamp(v); }
    float Normalized() const;
    void Describe(Describer& d) override;

  private:
    float Clamp(float v) const;
    float value_ = 0;
};

}  // namespace bd
