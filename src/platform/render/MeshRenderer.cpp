/*
 * Sets up a mesh renderer's material slots and exposes its state by name to a Describer. The two
 * shadow flags are registered as fields, while the material values are computed by callbacks that
 * look up the first material at each call, so they follow later changes to the slots. Without a
 * material they give an empty string, zero or false.
 */
#include "platform/render/MeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/Format.h"

namespace bd {
namespace {

// A colour component as the byte it is stored and typed as (halves to even).
int Byte(float c) {
    // NaN is caught first because std::clamp would pass it through, and converting it to int is
    // undefined. A component of 0.5 gives 127.5, which rounds to 128.
    const float clamped = std::isnan(c) ? 0.f : std::clamp(c, 0.f, 1.f);
    return static_cast<int>(RoundHalfEven(255.0 * static_cast<double>(clamped)));
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const MeshData> m, std::shared_ptr<Material> material)
    : mesh(std::move(m)) {
    // A null material adds no slot, so the list stays empty and material() returns null.
    if (material) materials.push_back(std::move(material));
}

void MeshRenderer::Describe(Describer& d) {
    d.Field("castShadows", castShadows);
    d.Field("receiveShadows", receiveShadows);
    d.Property("materialCount",
               [this] { return Value(static_cast<std::int64_t>(materials.size())); });
    d.Property("material", [this] {
        auto* m = material();
        return Value(m ? m->name : std::string());
    });
    // The look of the drawing material, for checks of paint and finishes.
    auto number = [this](float Material::*field) {
        // `field` is captured by value, since the returned callback outlives this call.
        return [this, field] {
            auto* m = material();
            return Value(m ? static_cast<double>(m->*field) : 0.0);
        };
    };
    d.Property("color", [this] {
        auto* m = material();
        if (!m) return Value(std::string());
        const glm::vec4 c = m->color;
        // Two hex digits a component, alpha last: (1, 0.5, 0, 1) reads FF8000FF.
        return Value(
            fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)));
    });
    d.Property("metallic", number(&Material::metallic));
    d.Property("smoothness", number(&Material::smoothness));
    d.Property("clearCoat", number(&Material::clearCoat));
    d.Property("pattern", [this] {
        auto* m = material();
        return Value(static_cast<std::int64_t>(m ? static_cast<int>(m->pattern) : 0));
    });
    d.Property("decal", [this] {
        auto* m = material();
        return Value(m && m->decal != nullptr);
    });
}

}  // namespace bd
