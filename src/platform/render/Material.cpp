/*
 * Copies the reflective part of one material onto another, and makes shared materials from a few
 * common values.
 */
#include "platform/render/Material.h"

namespace bd {

void Material::CopySurface(const Material& from) {
    metallic = from.metallic;
    smoothness = from.smoothness;
    clearCoat = from.clearCoat;
    pattern = from.pattern;
    // Goes with the pattern, whose cells it sizes.
    patternScale = from.patternScale;
    sheen = from.sheen;
}

std::shared_ptr<Material> MakeMaterial(std::string name, glm::vec4 color, float metallic,
                                       float smoothness) {
    // Fields not set here keep the struct's defaults.
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    m->metallic = metallic;
    m->smoothness = smoothness;
    return m;
}

}  // namespace bd
