/*
 * Keeps a drop-down's chosen index inside its option list and tells listeners when SetValue
 * changes it.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace bd {

int Dropdown::Clamp(int v) const {
    // An empty list would give an upper bound of -1, below the lower one, which std::clamp
    // forbids.
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int v) {
    int next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(value_);
}

void Dropdown::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("options", options);
    d.Property("value", [this] { return Value(static_cast<std::int64_t>(value_)); });
    d.Op("SetValue", [this](int v) { SetValue(v); });
}

}  // namespace bd
