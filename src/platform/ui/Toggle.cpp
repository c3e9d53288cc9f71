/*
 * Keeps a toggle's state and tells listeners when it changes.
 */
#include "platform/ui/Toggle.h"

namespace bd {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the event, so a listener that asks isOn() gets the new state.
    isOn_ = on;
    onValueChanged.Invoke(isOn_);
}

void Toggle::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("label", label);
    d.Property("isOn", [this] { return Value(isOn_); });
    d.Op("SetIsOn", [this](bool on) { SetIsOn(on); });
}

}  // namespace bd
