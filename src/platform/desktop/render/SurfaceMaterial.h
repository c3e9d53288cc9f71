#pragma once

#include <glm/glm.hpp>

namespace bd::gl {

class Texture;

// Surface description used by the renderer. Alpha below 1 draws blended after the opaque
// items, sorted back to front. The texture (optional, not owned) multiplies the base colour.
struct SurfaceMaterial {
    glm::vec4 baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    Texture* texture = nullptr;
    glm::vec2 uvScale{1.0f, 1.0f};
    float metallic = 0.0f;    // 0 = dielectric (white highlights), 1 = tinted highlights
    float smoothness = 0.5f;  // 0 = rough (broad, dim highlight) .. 1 = mirror-like (tight)
    glm::vec3 emission{0.0f};  // added after lighting (lamps, flashing lights)
    bool doubleSided = false;  // draw back faces too
};

}  // namespace bd::gl
