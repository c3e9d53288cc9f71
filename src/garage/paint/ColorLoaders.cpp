/*
 * Reads a part's stored colour back from the progress store and paints the part's material with
 * it. ColorPickerCore::StorePart writes the same keys, so stem, channel order and car number must
 * agree on both sides.
 */
#include "garage/paint/ColorLoaders.h"

#include <algorithm>

#include "garage/CarNumberText.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void ColorLoader::Load() {
    const std::int32_t car = CarNumberOf(CarID);
    if (car < 0) return;
    const ProgressStore& s = store();
    if (s.ReadInt(keys::ColourChanged(stem_, car)) != 1) return;
    // This order must match kColourChannels, which StorePart walks in step with red, green, blue
    // and alpha.
    std::int32_t* bytes[4] = {&RColor, &GColor, &BColor, &AColor};
    glm::vec4 colour;
    for (int i = 0; i < 4; ++i) {
        *bytes[i] = s.ReadInt(keys::ColourChannel(stem_, keys::kColourChannels[i], car));
        // A byte out of range is what it would have been written as: the nearest end.
        colour[i] = static_cast<float>(std::clamp(*bytes[i], 0, 255)) / 255.f;
    }
    // The fields keep the raw numbers: a stored 300 stays 300 in RColor but paints as 1.
    if (mat) mat->color = colour;
}

void ColorLoader::Describe(Describer& d) {
    d.Property("mat", [this] { return Value(mat ? mat->name : std::string()); });
    d.Field("CarID", CarID);
    d.Field("RColor", RColor);
    d.Field("GColor", GColor);
    d.Field("BColor", BColor);
    d.Field("AColor", AColor);
}

ColorLoaderCaliper::ColorLoaderCaliper() : ColorLoader(keys::kCaliperColour) {}
ColorLoaderRims::ColorLoaderRims() : ColorLoader(keys::kRimColour) {}

}  // namespace bd
