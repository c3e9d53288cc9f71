#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/TrailStrip.h"

namespace bd {

struct RainSettings {
    int drops = 1400;
    glm::vec3 box{40.0f, 20.0f, 40.0f};  // the volume round the eye that is filled with drops
    float fallSpeed = 11.0f;             // metres a second
    glm::vec3 wind{1.2f, 0.0f, 0.5f};    // sideways drift, metres a second
    float streakLength = 0.6f;           // metres
    float width = 0.012f;                // metres near the eye; far streaks stay a pixel wide
    glm::vec4 color{0.72f, 0.76f, 0.82f, 0.32f};
};

// Falling rain as thin streaks round whoever looks at it. Every drop has a place in a box that
// repeats across the world, so the rain stays put as the eye moves through it (a car drives
// into the rain rather than carrying it along), and drops fade towards the edges of the box
// round the eye. CPU only and deterministic for a seed; the renderer draws the streaks.
class RainCurtain {
  public:
    explicit RainCurtain(RainSettings settings = {}, std::uint32_t seed = 7);

    RainSettings settings;

    void Update(float dt);
    float Time() const { return time_; }
    std::size_t Drops() const { return places_.size(); }  // as many as the settings asked at first
    // Where a drop is now, as the eye at `eye` sees it (within half a box of it).
    glm::vec3 DropPosition(std::size_t drop, glm::vec3 eye) const;
    // Six vertices a drop: a streak along its fall, turned to face the eye.
    void BuildGeometry(std::vector<FxVertex>& out, glm::vec3 eye) const;

  private:
    std::vector<glm::vec3> places_;  // in the repeating box, 0..box
    float time_ = 0.0f;
};

}  // namespace bd
