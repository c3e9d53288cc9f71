/*
 * Holds the choices for painting a car as constant tables: surface finishes, ready-made colours
 * and decal names. Finishes are turned into materials on request, while colours and names are
 * handed out straight from the tables. Position in a table is the choice's index, so reordering
 * rows changes what an index means.
 */
#include "content/Customisation.h"

#include <string>

namespace bd {
namespace {

// One finish as plain constants, which BodyFinishes copies into a material field by field.
struct FinishRow {
    const char* name;
    float metallic, smoothness, clearCoat;
    SurfacePattern pattern;
    float patternScale;
    glm::vec4 sheen;  // rgb towards which grazing angles turn, a how far
};

constexpr SurfacePattern kPlain = SurfacePattern::None, kWeave = SurfacePattern::Weave,
                         kFlakes = SurfacePattern::Flakes;

// clang-format off
constexpr FinishRow kFinishes[kBodyFinishCount] = {
    // name        metal  smooth coat  pattern scale  sheen
    {"Gloss",      0.35f, 0.80f, 0.50f, kPlain,   40, {0, 0, 0, 0}},
    {"Matte",      0.00f, 0.10f, 0.00f, kPlain,   40, {0, 0, 0, 0}},
    {"Metallic",   0.80f, 0.65f, 0.60f, kFlakes, 220, {0, 0, 0, 0}},
    {"Pearl",      0.25f, 0.85f, 0.80f, kFlakes, 320, {0.75f, 0.85f, 1.00f, 0.80f}},
    {"Chrome",     1.00f, 0.97f, 0.00f, kPlain,   40, {0, 0, 0, 0}},
    {"Carbon",     0.15f, 0.70f, 0.90f, kWeave,   28, {0, 0, 0, 0}},
    {"Candy",      0.70f, 0.90f, 1.00f, kFlakes, 400, {0.02f, 0.0f, 0.02f, 0.75f}},
};

// The order here is the order callers see, as ColourPresets returns this very array.
constexpr std::array<ColourPreset, kColourPresetCount> kPresets{{
    {"Racing red",     {0.80f, 0.06f, 0.05f, 1}},
    {"Sunset orange",  {0.98f, 0.45f, 0.05f, 1}},
    {"Signal yellow",  {0.98f, 0.80f, 0.05f, 1}},
    {"Lime",           {0.45f, 0.80f, 0.10f, 1}},
    {"British green",  {0.05f, 0.28f, 0.12f, 1}},
    {"Teal",           {0.00f, 0.50f, 0.52f, 1}},
    {"Sky blue",       {0.35f, 0.65f, 0.95f, 1}},
    {"Royal blue",     {0.08f, 0.18f, 0.70f, 1}},
    {"Violet",         {0.42f, 0.12f, 0.65f, 1}},
    {"Hot pink",       {0.95f, 0.25f, 0.60f, 1}},
    {"Pearl white",    {0.94f, 0.94f, 0.92f, 1}},
    {"Silver",         {0.62f, 0.64f, 0.67f, 1}},
    {"Graphite",       {0.22f, 0.23f, 0.25f, 1}},
    {"Jet black",      {0.03f, 0.03f, 0.04f, 1}},
}};
// clang-format on

constexpr bool PresetsOpaque() {
    // The exact comparison is sound because 1 has an exact float value; a preset with any other
    // alpha stops the build.
    for (const ColourPreset& p : kPresets)
        if (p.colour.w != 1.f) return false;
    return true;
}
static_assert(PresetsOpaque(), "a body colour preset is a paint, never see-through");

// Holds real decals only; the choice of none has no entry, which is why VinylName shifts its index
// by one. Too few names for kVinylCount would still compile and leave null pointers at the end.
const char* const kVinylNames[kVinylCount] = {"Twin stripes", "Side stripe", "Number 7",
                                              "Number 23",    "Flames",      "Checker",
                                              "Lightning",    "Stars"};

}  // namespace

std::vector<std::shared_ptr<Material>> BodyFinishes() {
    std::vector<std::shared_ptr<Material>> out;
    for (const FinishRow& row : kFinishes) {
        // The table has no paint colour, so each finish starts opaque white.
        auto m = MakeMaterial(row.name, glm::vec4(1.f), row.metallic, row.smoothness);
        m->clearCoat = row.clearCoat;
        m->pattern = row.pattern;
        m->patternScale = row.patternScale;
        m->sheen = row.sheen;
        out.push_back(std::move(m));
    }
    return out;
}

// The reference stays valid for the whole run, since the array is a constant at namespace scope.
const std::array<ColourPreset, kColourPresetCount>& ColourPresets() { return kPresets; }

// Index 3 reads entry 2, "Number 7". A negative index or one above kVinylCount gives an empty
// string, never null, and does not touch the array.
const char* VinylName(int index) {
    if (index == 0) return "No decal";
    return index >= 1 && index <= kVinylCount ? kVinylNames[index - 1] : "";
}

}  // namespace bd
