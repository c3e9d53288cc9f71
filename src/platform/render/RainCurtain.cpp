#include "platform/render/RainCurtain.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bd {
namespace {

constexpr float kPixelAngle = 0.0016f;  // about one pixel of a 720-line view, in radians
constexpr float kNearest = 0.6f;        // drops nearer the eye than this are not drawn

// `v` wrapped into -box/2 .. box/2 on each axis.
glm::vec3 Wrap(glm::vec3 v, glm::vec3 box) { return v - box * glm::floor(v / box + 0.5f); }

}  // namespace

RainCurtain::RainCurtain(RainSettings s, std::uint32_t seed) : settings(s) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    places_.resize(static_cast<std::size_t>(std::max(0, settings.drops)));
    for (glm::vec3& p : places_) p = glm::vec3(unit(rng), unit(rng), unit(rng)) * settings.box;
}

void RainCurtain::Update(float dt) {
    if (!(dt > 0.0f)) return;
    // The fall repeats after one box height; keeping the clock within a few periods keeps
    // its precision.
    const float period = settings.box.y / std::max(settings.fallSpeed, 0.1f);
    time_ = std::fmod(time_ + dt, period * 64.0f);
}

glm::vec3 RainCurtain::DropPosition(std::size_t drop, glm::vec3 eye) const {
    const glm::vec3 velocity(settings.wind.x, -settings.fallSpeed, settings.wind.z);
    const glm::vec3 place = places_[drop] + velocity * time_;
    return eye + Wrap(place - eye, settings.box);
}

void RainCurtain::BuildGeometry(std::vector<FxVertex>& out, glm::vec3 eye) const {
    const glm::vec3 velocity(settings.wind.x, -settings.fallSpeed, settings.wind.z);
    const float speed = glm::length(velocity);
    if (speed < 1e-4f || places_.empty()) return;
    const glm::vec3 along = velocity / speed;
    const glm::vec3 half = settings.box * 0.5f;
    out.reserve(out.size() + places_.size() * 6);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const glm::vec3 head = DropPosition(i, eye);
        const glm::vec3 rel = head - eye;
        const float dist = glm::length(rel);
        if (dist < kNearest) continue;
        glm::vec3 side = glm::cross(along, rel);
        const float sideLength = glm::length(side);
        if (sideLength < 1e-5f) continue;  // falling straight at the eye: seen end on
        const float w = std::max(settings.width, dist * kPixelAngle) * 0.5f;
        side *= w / sideLength;
        // Thinner towards the box's edges, so its sides never show as a wall of rain.
        const glm::vec3 edge = glm::abs(rel) / half;
        const float fade = 1.0f - std::clamp(std::max({edge.x, edge.y, edge.z}), 0.0f, 1.0f);
        glm::vec4 c = settings.color;
        c.a *= std::min(1.0f, fade * 3.0f);
        if (c.a <= 0.002f) continue;
        const glm::vec3 tail = head - along * settings.streakLength;
        const FxVertex a{head - side, c, {0, 0}}, b{head + side, c, {0, 1}};
        const FxVertex d{tail - side, c, {1, 0}}, e{tail + side, c, {1, 1}};
        out.insert(out.end(), {a, b, e, a, e, d});
    }
}

}  // namespace bd
