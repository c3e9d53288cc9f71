/*
 * Paints a car's body materials and keeps the colour in the progress store as three floats under
 * CarID. Load comes first, because it collects the materials and the car's own colour, which Saved
 * falls back on. After that SwithcColor changes only what is shown, Apply stores the shown colour
 * and Decline returns to the stored one.
 */
#include "garage/body/BodyColorSwitch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "garage/body/CarBodyParts.h"
#include "garage/paint/ColorMath.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

// A stored component that is no number in 0..1 is read as the nearest colour it can stand for.
float Component01(float v, float fallback) {
    // Clamping would let a NaN through, since every comparison with it is false. Other values go
    // to the nearer end: 1.7 becomes 1 and -0.2 becomes 0.
    if (std::isnan(v)) return fallback;
    return std::clamp(v, 0.f, 1.f);
}

}  // namespace

void BodyColorSwitch::Load() {
    BodyMaterials.clear();
    std::vector<std::shared_ptr<Material>> body;
    for (MeshRenderer* r : BodyRenderers(gameObject()))
        for (const auto& m : r->materials)
            if (m) body.push_back(m);
    // Keeps the slots whose material object the body renderers also use: slots {paint, glass}
    // against a body of {paint} leave {paint}.
    if (CarGlassMesh) {
        for (const auto& m : CarGlassMesh->materials)
            if (std::find(body.begin(), body.end(), m) != body.end()) BodyMaterials.push_back(m);
    }
    // With no such mesh or no shared material, all the body's materials are painted.
    if (BodyMaterials.empty()) BodyMaterials = body;
    // Must be read before SwithcColor below overwrites the material's colour.
    if (!BodyMaterials.empty()) ownColor = BodyMaterials.front()->color;
    color = {ownColor.r, ownColor.g, ownColor.b, 1.f};
    const glm::vec3 saved = Saved();
    SwithcColor(saved.r, saved.g, saved.b);
}

glm::vec3 BodyColorSwitch::Saved() const {
    const ProgressStore& s = store();
    return {Component01(s.ReadFloat(keys::BodyRed(CarID), ownColor.r), ownColor.r),
            Component01(s.ReadFloat(keys::BodyGreen(CarID), ownColor.g), ownColor.g),
            Component01(s.ReadFloat(keys::BodyBlue(CarID), ownColor.b), ownColor.b)};
}

void BodyColorSwitch::SwithcColor(float r, float g, float b) {
    // Alpha is carried over, so a preset changes only red, green and blue.
    color = {Component01(r, 0.f), Component01(g, 0.f), Component01(b, 0.f), color.a};
    for (const auto& m : BodyMaterials) m->color = color;
}

void BodyColorSwitch::Apply() {
    ProgressStore& s = store();
    s.WriteFloat(keys::BodyRed(CarID), color.r);
    s.WriteFloat(keys::BodyGreen(CarID), color.g);
    s.WriteFloat(keys::BodyBlue(CarID), color.b);
}

void BodyColorSwitch::Decline() {
    color.a = 1.f;
    const glm::vec3 saved = Saved();
    SwithcColor(saved.r, saved.g, saved.b);
}

void BodyColorSwitch::Describe(Describer& d) {
    d.Field("CarGlassMesh", CarGlassMesh);
    d.Property("BodyMaterials",
               [this] { return Value(static_cast<std::int64_t>(BodyMaterials.size())); });
    d.Field("CarID", CarID);
    d.Property("color", [this] { return Value(paint::HexOf(color)); });
    d.Field("r", color.r);
    d.Field("g", color.g);
    d.Field("b", color.b);
    d.Op("SwithcColor", [this](std::string rgb) {
        float r = 0, g = 0, b = 0;
        // Takes three numbers separated by spaces, such as "0.2 0.4 1"; with fewer the colour
        // stays as it is.
        if (std::sscanf(rgb.c_str(), "%f %f %f", &r, &g, &b) == 3) SwithcColor(r, g, b);
    });
    d.Op("Apply", [this] { Apply(); });
    d.Op("Decline", [this] { Decline(); });
}

}  // namespace bd
