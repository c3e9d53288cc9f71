#pragma once

#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Widget.h"

namespace bd {

class Dropdown : public Widget {
    BD_COMPONENT(Dropdown)
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamps to the option list; raises the change event only on a change.
    void SetValue(int v);
    void SetValueWithoutNotify(int v) { value_ = Clamp(v); }
    void Describe(Describer& d) override;

private:
    int Clamp(int v) const;
    int value_ = 0;
};

}  // namespace bd
