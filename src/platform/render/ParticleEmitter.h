#pragma once

#include "platform/Component.h"
#include "platform/render/ParticleSystem.h"

namespace bd {

// Smoke puffs born at its object's world position while `particles.emitting` is on (game
// code switches it, e.g. while a tyre slides). Moves and ages them with game time.
class ParticleEmitter : public Component {
    BD_COMPONENT(ParticleEmitter)
  public:
    ParticleSystem particles;

    void Update() override;
    void OnDisable() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
