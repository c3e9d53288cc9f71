#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/TrailStrip.h"

namespace bd {

struct ParticleSettings {
    float lifetime = 1.6f;       // seconds (each particle gets +-20 %)
    float startSize = 0.35f;     // billboard edge in metres at birth
    float endSize = 1.8f;        // and at death
    float startSpeed = 0.8f;     // metres a second along `direction`
    float speedJitter = 0.5f;    // fraction of startSpeed
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 0.6f;         // cone half-angle in radians
    float positionJitter = 0.1f; // birth position scatter in metres
    glm::vec3 acceleration{0.0f, 0.5f, 0.0f};  // buoyant smoke rises
    float drag = 1.2f;           // velocity decays by exp(-drag t)
    glm::vec4 startColor{0.82f, 0.82f, 0.82f, 0.5f};
    glm::vec4 endColor{0.9f, 0.9f, 0.9f, 0.0f};
    float emissionRate = 30.0f;  // particles a second while `emitting`
    std::size_t maxParticles = 400;
};

// Tyre smoke: CPU-simulated billboard particles. Emit by count or continuously while
// `emitting`; `Update` moves and ages them; the renderer draws them as camera-facing quads
// with a soft round edge, blended. Deterministic for a given seed.
class ParticleSystem {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
        float spin;  // billboard rotation, radians
    };

    explicit ParticleSystem(ParticleSettings settings = {}, std::uint32_t seed = 1);

    ParticleSettings settings;
    glm::vec3 position{0.0f};      // where new particles are born
    glm::vec3 velocity{0.0f};      // emitter velocity, partly inherited by new particles
    float inheritVelocity = 0.3f;
    bool emitting = false;

    void Emit(int count);
    void Update(float dt);
    void Clear();

    std::size_t Count() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Billboard edge and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;
    // Appends six vertices a particle, facing the camera whose view matrix is given; with a
    // stride of n only every n-th particle (fewer when drawing is to cost less).
    void BuildGeometry(std::vector<FxVertex>& out, const glm::mat4& view, int stride = 1) const;

  private:
    std::vector<Particle> particles_;
    std::mt19937 rng_;
    float pending_ = 0.0f;  // fractional particles owed by the emission rate
};

}  // namespace bd
