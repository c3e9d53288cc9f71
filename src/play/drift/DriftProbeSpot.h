#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace bd {

class PlayerVehicle;

// The origin of the drift manager's road probe: it rides on the scene's player car, `height`
// metres above the car's base, so the probe looks down at the ground under the car wherever
// it drives. It follows the car rather than hanging under it, so a car that is replaced (the
// free-driving bench respawns it) takes no probe with it; the new car is followed instead.
class DriftProbeSpot : public Component {
    BD_COMPONENT(DriftProbeSpot)
  public:
    float height = 1.f;

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void Follow();
    ObjectRef<PlayerVehicle> car_;
};

}  // namespace bd
