/*
 * Keeps a slider's value within its bounds, raises an event when SetValue changes it, and gives
 * its position as a share of the range.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace bd {

float Slider::Clamp(float v) const {
    // The bounds may be given in either order; NaN becomes the lower one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(value_);
}

float Slider::Normalized() const {
    // From 10 to 20, a value of 15 gives 0.5. Equal bounds give 0 instead of dividing by zero.
    return maxValue == minValue ? 0.f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("minValue", minValue);
    d.Field("maxValue", maxValue);
    d.Field("wholeNumbers", wholeNumbers);
    d.Field("interactable", interactable);
    d.Property("value", [this] { return Value(static_cast<double>(value_)); });
    d.Op("SetValue", [this](float v) { SetValue(v); });
}

}  // namespace bd
