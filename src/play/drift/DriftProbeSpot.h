#pragma once

#include "platform/Component.h"

namespace bd {

// The origin of the drift manager's road probe: once the scene's player car is there, this
// object rides on it, `height` metres above the car's base, so the probe looks down at the
// ground under the car wherever it drives.
class DriftProbeSpot : public Component {
    BD_COMPONENT(DriftProbeSpot)
  public:
    float height = 1.f;

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void Mount();
    bool mounted_ = false;
};

}  // namespace bd
