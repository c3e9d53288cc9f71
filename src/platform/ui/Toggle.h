#pragma once

#include <string>

#include "platform/Event.h"
#include "platform/ui/Widget.h"

namespace bd {

class Toggle : public Widget {
    BD_COMPONENT(Toggle)
public:
    std::string label;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // raises the change event only on a change
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void Describe(Describer& d) override;

private:
    bool isOn_ = false;
};

}  // namespace bd
