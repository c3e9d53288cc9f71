#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace bd {

// A lamp as the renderer lights with it (see LocalLight).
struct LampLight {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length; used by spots only
    glm::vec3 color{1.0f};                  // already times the intensity
    float range = 10.0f;
    float cosOuter = -2.0f;  // cosine of half the cone; -2: all round
    float cosInner = -1.5f;  // where the cone's light is whole (above cosOuter)
};

// The lamps that light one view: at most `most`, those that reach nearest the eye. So that a
// lamp does not switch on at once when it joins them, the ones that reach almost as far as the
// first left out are dimmed, fading in over `fadeMetres` as the eye comes nearer.
std::vector<LampLight> ChooseLights(std::span<const LampLight> lamps, glm::vec3 eye, int most,
                                    float fadeMetres = 12.0f);

}  // namespace bd
