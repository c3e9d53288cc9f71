#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/TextureImage.h"

namespace bd {

// What the garage's customisation screens offer: body materials, colour presets, rim prices and
// decals.

inline constexpr int kBodyFinishCount = 7;
// The body materials by index, 0 the cars' own gloss paint: how each reflects light.
std::vector<std::shared_ptr<Material>> BodyFinishes();

struct ColourPreset {
    const char* name;
    glm::vec4 colour;
};
inline constexpr int kColourPresetCount = 14;
const std::array<ColourPreset, kColourPresetCount>& ColourPresets();
inline constexpr std::int32_t kColourPresetPrice = 300;

// One price per rim variant (variant 0 is every car's first rim) and the price of any size
// change.
inline constexpr std::array<std::int32_t, 5> kRimPrices{0, 400, 600, 800, 1000};
inline constexpr std::int32_t kRimSizePrice = 500;

inline constexpr int kVinylCount = 8;
inline constexpr std::int32_t kVinylPrice = 200;
// The decal names by index from 1 (index 0 is "No decal").
const char* VinylName(int index);
// The picture of decal `index` (1 to kVinylCount; null otherwise) in the layout the renderer
// projects onto a body (see Material::decal): both sides, then the top. Each is drawn the first
// time it is asked for (a car shows one at most: start-up draws none) and shared, never changed.
std::shared_ptr<const TextureImage> VinylPicture(int index);

}  // namespace bd
