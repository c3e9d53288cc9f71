#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/TextureImage.h"

namespace bd {

// A fine structure drawn into a surface by the renderer, sized by the material's patternScale
// (cells per metre of the mesh's own space).
enum class SurfacePattern : int {
    None = 0,
    Weave = 1,   // a two-over-two twill of light and dark strands, each catching the light
    Flakes = 2,  // scattered sparkling flakes under the surface
};

// How a surface looks. Shared between renderers through std::shared_ptr, so changing one
// material (a new paint colour) changes every part that draws with it.
struct Material {
    std::string name;
    glm::vec4 color{1.0f};                  // display values; alpha below 1 draws blended
    std::shared_ptr<TextureImage> texture;  // multiplies the colour when set
    float metallic = 0.0f;                  // 0 = white highlights .. 1 = tinted by the colour
    float smoothness = 0.5f;                // 0 = rough .. 1 = mirror-like
    glm::vec3 emission{0.0f};               // light of its own (lamps)
    bool doubleSided = false;               // thin parts seen from both sides
    float clearCoat = 0.0f;  // 0..1: a clear lacquer over the colour (sharp white highlight)
    SurfacePattern pattern = SurfacePattern::None;
    float patternScale = 40.0f;
    // Colour (rgb) the surface turns towards at grazing angles, and how far (a, 0 = not at
    // all): a pale shimmer for pearl paint, a dark depth for candy.
    glm::vec4 sheen{0.0f};
    // A picture drawn over the colour where its alpha covers it, in thirds side by side: the
    // +x side as the scene's cameras see it (+z to the right), the -x side (+z to the left), the
    // top seen from above (+z to the right, +x downwards); each third spreads across the mesh's
    // bounds.
    std::shared_ptr<const TextureImage> decal;

    // Takes how `from` reflects light (metallic, smoothness, clear coat, pattern, sheen), keeping
    // this material's name, colour, pictures and emission.
    void CopySurface(const Material& from);
};

std::shared_ptr<Material> MakeMaterial(std::string name, glm::vec4 color, float metallic = 0.0f,
                                       float smoothness = 0.5f);

}  // namespace bd
