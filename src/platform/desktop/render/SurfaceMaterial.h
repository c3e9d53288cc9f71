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
    float metallic = 0.0f;     // 0 = dielectric (white highlights), 1 = tinted highlights
    float smoothness = 0.5f;   // 0 = rough (broad, dim highlight) .. 1 = mirror-like (tight)
    glm::vec3 emission{0.0f};  // added after lighting (lamps, flashing lights)
    bool doubleSided = false;  // draw back faces too

    // Layers over the base (car paint); a material with any of them draws with the layered
    // shader, which also knows the mesh's own space.
    float clearCoat = 0.0f;      // 0..1: a clear lacquer over the colour (sharp white highlight)
    int pattern = 0;             // 0 none, 1 weave (carbon fibre), 2 sparkling flakes
    float patternScale = 40.0f;  // pattern cells per metre of the mesh's own space
    glm::vec4 sheen{0.0f};       // colour (rgb) grazing angles turn towards, and how far (a)
    // A picture over the colour in thirds (see bd::Material::decal), each spread across the
    // mesh's bounds. Not owned; clamped at its edges.
    Texture* decal = nullptr;

    bool Layered() const {
        return clearCoat > 0.0f || pattern != 0 || sheen.a > 0.0f || decal != nullptr;
    }
};

}  // namespace bd::gl
