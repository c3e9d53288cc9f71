/*
 * Simulates a capped pool of particles and turns them into camera-facing quads. Each Update ages,
 * removes and moves the living particles first and only then emits new ones, so a newborn keeps
 * age 0 and its birth position until the next step. Emit draws its random values from one seeded
 * generator, so adding or reordering draws changes the later particles for a given seed. The
 * pool's order is not stable, because removal fills the gap with the last particle.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bd {

ParticleSystem::ParticleSystem(ParticleSettings s, std::uint32_t seed) : settings(s), rng_(seed) {}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    glm::vec3 dir = glm::length(settings.direction) > 1e-6f ? glm::normalize(settings.direction)
                                                             : glm::vec3(0.0f, 1.0f, 0.0f);
    // Any axis not nearly parallel to `dir` will do; a parallel one would make the cross product
    // vanish and t1 undefined.
    glm::vec3 a = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 t1 = glm::normalize(glm::cross(dir, a));
    glm::vec3 t2 = glm::cross(dir, t1);
    for (int i = 0; i < count; ++i) {
        if (particles_.size() >= settings.maxParticles) break;
        float phi = 2.0f * std::numbers::pi_v<float> * u(rng_);
        // Choosing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
        // instead of crowding them at its axis. A spread of 0.6 gives cosines from about 0.825 to
        // 1.
        float cosT = 1.0f - u(rng_) * (1.0f - std::cos(settings.spread));
        float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        glm::vec3 d = dir * cosT + (t1 * std::cos(phi) + t2 * std::sin(phi)) * sinT;
        // The last factor runs from -1 to 1, so a start speed of 0.8 with jitter 0.5 gives 0.4 to
        // 1.2.
        float speed = settings.startSpeed * (1.0f + settings.speedJitter * (2.0f * u(rng_) - 1.0f));
        glm::vec3 jitter = glm::vec3(u(rng_) - 0.5f, u(rng_) - 0.5f, u(rng_) - 0.5f) *
                           (2.0f * settings.positionJitter);
        Particle p;
        p.position = position + jitter;
        p.velocity = d * speed + velocity * inheritVelocity;
        p.age = 0.0f;
        p.life = settings.lifetime * (0.8f + 0.4f * u(rng_));
        p.spin = 2.0f * std::numbers::pi_v<float> * u(rng_);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update(float dt) {
    if (dt <= 0.0f) return;
    // An exponential makes the decay independent of the frame rate: two half steps damp as much as
    // one whole step.
    float damp = std::exp(-settings.drag * dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle moves into this slot and `i` stays put, so that particle still
            // gets its own update in this pass.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = (p.velocity + settings.acceleration * dt) * damp;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting && settings.emissionRate > 0.0f) {
        // Carries the fraction over between steps. At 30 a second and dt = 0.02, 0.6 is owed and
        // none is born; the next step reaches 1.2, emits one and keeps 0.2. Births refused by a
        // full pool are not owed later.
        pending_ += settings.emissionRate * dt;
        int n = static_cast<int>(pending_);
        pending_ -= static_cast<float>(n);
        Emit(n);
    } else {
        // Drops the fraction, so switching emission on again starts from nothing owed.
        pending_ = 0.0f;
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
    pending_ = 0.0f;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    return settings.startSize + (settings.endSize - settings.startSize) * t;
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    return settings.startColor + (settings.endColor - settings.startColor) * t;
}

void ParticleSystem::BuildGeometry(std::vector<FxVertex>& out, const glm::mat4& view,
                                   int stride) const {
    // Camera right and up in world space: the first two rows of the view rotation.
    glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    // Strides below 1 count as 1, which keeps the loop advancing.
    const std::size_t step = static_cast<std::size_t>(std::max(stride, 1));
    for (std::size_t i = 0; i < particles_.size(); i += step) {
        const Particle& p = particles_[i];
        glm::vec4 c = ColorOf(p);
        float h = 0.5f * SizeOf(p);
        float cs = std::cos(p.spin), sn = std::sin(p.spin);
        // Turns the camera axes by the particle's spin within the screen plane and scales them to
        // half the edge, so the quad rotates but still faces the camera.
        glm::vec3 r = (right * cs + up * sn) * h;
        glm::vec3 u = (up * cs - right * sn) * h;
        FxVertex v0{p.position - r - u, c, {-1.0f, -1.0f}};
        FxVertex v1{p.position + r - u, c, {1.0f, -1.0f}};
        FxVertex v2{p.position + r + u, c, {1.0f, 1.0f}};
        FxVertex v3{p.position - r + u, c, {-1.0f, 1.0f}};
        // Two triangles sharing the v0 to v2 diagonal, both counter-clockwise as the camera sees
        // them.
        out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
    }
}

}  // namespace bd
