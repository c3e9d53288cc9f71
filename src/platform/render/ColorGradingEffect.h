#pragma once

#include "platform/Component.h"

namespace bd {

// The colour-grading screen effect: while enabled, what the camera on its object draws goes
// through the renderer's grading curve (exposure, contrast, saturation, lift, gain, vignette).
// The main camera's also grades the scene's cameras that carry none of their own.
class ColorGradingEffect : public Component {
    BD_COMPONENT(ColorGradingEffect)
  public:
    void Describe(Describer& d) override;
};

}  // namespace bd
