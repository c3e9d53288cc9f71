#pragma once

#include "platform/Component.h"

namespace bd {

// Turns its object about its vertical axis, for pick-ups that catch the eye.
class Spinner : public Component {
    BD_COMPONENT(Spinner)
  public:
    float degreesPerSecond = 120.f;

    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
