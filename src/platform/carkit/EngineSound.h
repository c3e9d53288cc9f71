#pragma once

#include "platform/CachedComponent.h"
#include "platform/Component.h"

namespace bd {

class PlayerVehicle;
class SimpleVehicleController;
class SoundSource;

// The kit's engine sound: plays the looping "engine" clip of the SoundSource on its object
// while the car's engine runs, its pitch rising with the speed of the kit's controller from
// `idlePitch` to `topPitch` at `topSpeed`, times `pitchMultiplier` (raised by sliding tyres).
class EngineSound : public Component {
    BD_COMPONENT(EngineSound)
  public:
    float pitchMultiplier = 1.f;
    float idlePitch = 0.8f;
    float topPitch = 2.f;
    float topSpeed = 120.f;  // on the kit's speed scale

    // The pitch for a speed on the kit's scale, before the multiplier.
    float PitchAt(float speed) const;

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    CachedComponent<SoundSource> sound_;
    CachedComponent<PlayerVehicle> player_;
    CachedComponent<SimpleVehicleController> kit_;
};

}  // namespace bd
