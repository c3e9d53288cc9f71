#pragma once

#include "platform/Component.h"
#include "platform/render/TrailStrip.h"

namespace bd {

// A skid-mark strip in world space, fed by game code (`strip.AddPoint` while a tyre slides,
// `strip.Break` when it grips again). Its points age with game time and fade out.
class TrailRenderer : public Component {
    BD_COMPONENT(TrailRenderer)
  public:
    TrailStrip strip;

    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
