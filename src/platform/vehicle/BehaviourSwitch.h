#pragma once

#include "platform/Component.h"

namespace bd {

// The scene-wide vehicle behaviour switch: the preset number that every player car of the
// scene drives with (0 normal, 1 sport, 2 drift). Unknown numbers drive as preset 0.
class BehaviourSwitch : public Component {
    BD_COMPONENT(BehaviourSwitch)
public:
    int preset = 0;
    void SetPreset(int number) { preset = number; }
    void Describe(Describer& d) override {
        d.Field("preset", preset);
        d.Op("SetPreset", [this](int n) { SetPreset(n); });
    }
};

}  // namespace bd
