#include "platform/render/ParticleEmitter.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace bd {

void ParticleEmitter::Update() {
    particles.position = gameObject().WorldPosition();
    particles.Update(static_cast<float>(time().deltaTime));
}

// A hidden emitter leaves no smoke hanging in the air when it is shown again.
void ParticleEmitter::OnDisable() { particles.Clear(); }

void ParticleEmitter::Describe(Describer& d) {
    d.Field("emitting", particles.emitting);
    d.Field("emissionRate", particles.settings.emissionRate);
    d.Property("particleCount",
               [this] { return Value(static_cast<std::int64_t>(particles.Count())); });
    d.Op("Emit", [this](int count) { particles.Emit(count); });
    d.Op("Clear", [this] { particles.Clear(); });
}

}  // namespace bd
