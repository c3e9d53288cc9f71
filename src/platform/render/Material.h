#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/TextureImage.h"

namespace bd {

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
};

std::shared_ptr<Material> MakeMaterial(std::string name, glm::vec4 color, float metallic = 0.0f,
                                       float smoothness = 0.5f);

}  // namespace bd
