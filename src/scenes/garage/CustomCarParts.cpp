/*
 * Gives a car its customisation components and lets each restore its saved state. The pattern is
 * the same for the loaders: find the materials or meshes among the car's children by name, set the
 * car number, and call Load last, since it can only work with what has been filled in. The car's
 * body, wheels, calipers and glass must therefore be built before this runs.
 */
#include "scenes/garage/CustomCarParts.h"

#include <array>
#include <memory>
#include <string>

#include "content/CarVisuals.h"
#include "content/Customisation.h"
#include "garage/body/BodyColorSwitch.h"
#include "garage/body/CarMaterialLoader.h"
#include "garage/paint/ColorLoaders.h"
#include "garage/rims/RimsSizeSwitcher.h"
#include "garage/vinyls/VinylLoader.h"
#include "platform/carkit/BodyColorHolder.h"
#include "platform/render/MeshRenderer.h"

namespace bd {
namespace {

// Gives null for a missing object, a missing renderer or an empty material list, so callers can
// pass the result of FindChild unchecked.
std::shared_ptr<Material> MaterialOf(const GameObject* o) {
    auto* r = o ? o->GetComponent<MeshRenderer>() : nullptr;
    return r && !r->materials.empty() ? r->materials.front() : nullptr;
}

// The rims of every variant and the tyre on one wheel, by the names the car content gives.
void TakeWheel(const GameObject& car, const char* wheelName, std::vector<GameObject*>& rims,
               std::vector<GameObject*>& tyres) {
    GameObject* wheel = car.FindChild(wheelName);
    if (!wheel) return;
    // Rims are added in variant order, and a missing one is skipped without leaving a gap. A
    // position in the list equals the variant only when the wheel has them all: without Rim_1,
    // Rim_2 would land at position 1.
    for (int r = 0; r < kCarRimVariants; ++r)
        if (GameObject* rim = wheel->FindChild("Rim_" + std::to_string(r))) rims.push_back(rim);
    if (GameObject* tyre = wheel->FindChild("Tyre")) tyres.push_back(tyre);
}

void AddRimSwitcher(GameObject& car, int number) {
    auto* s = car.AddComponent<RimsSizeSwitcher>();
    s->CarID = number;
    TakeWheel(car, "Wheel_FR", s->RimsFR, s->TireFR);
    TakeWheel(car, "Wheel_FL", s->RimsFL, s->TireFL);
    TakeWheel(car, "Wheel_RR", s->RimsRR, s->TireRR);
    TakeWheel(car, "Wheel_RL", s->RimsRL, s->TireRL);
    // Both lists get one entry per level in rising order, so the size level is the index into
    // either.
    for (int level = 0; level < RimsSizeSwitcher::kSizeLevels; ++level) {
        s->tyreBySize.push_back(TyreMeshForSize(level));
        s->rimScaleBySize.push_back(RimScaleForSize(level));
    }
    s->Load();
}

}  // namespace

void AddCustomisationParts(Scene&, GameObject& car, int number) {
    // The switcher's number of sizes and the content's must agree, as AddRimSwitcher asks the
    // content for a tyre and a scale at each of the switcher's levels.
    static_assert(RimsSizeSwitcher::kSizeLevels == kRimSizeLevels);
    const std::string text = std::to_string(number);
    std::shared_ptr<Material> body = MaterialOf(car.FindChild("Body"));

    car.AddComponent<BodyColorHolder>()->material = body;

    auto* calipers = car.AddComponent<ColorLoaderCaliper>();
    calipers->mat = MaterialOf(car.FindChild("Caliper_FL"));
    calipers->CarID = text;
    calipers->Load();
    auto* rims = car.AddComponent<ColorLoaderRims>();
    // The rim hangs under the wheel and not directly under the car, so the wheel has to be found
    // first. A missing rim is left to MaterialOf.
    if (GameObject* wheel = car.FindChild("Wheel_FL"))
        rims->mat = MaterialOf(wheel->FindChild("Rim_0"));
    rims->CarID = text;
    rims->Load();

    AddRimSwitcher(car, number);

    auto* material = car.AddComponent<CarMaterialLoader>();
    material->Materials = BodyFinishes();
    material->CarID = text;
    material->Load();

    auto* colour = car.AddComponent<BodyColorSwitch>();
    if (GameObject* glass = car.FindChild("CarGlassMesh"))
        colour->CarGlassMesh = glass->GetComponent<MeshRenderer>();
    colour->CarID = number;
    colour->Load();

    auto* vinyl = car.AddComponent<VinylLoader>();
    vinyl->CarID = number;
    vinyl->decalCount = kVinylCount;
    // The function itself is handed over rather than a picture, so the loader can ask for the
    // decal it needs.
    vinyl->decalPicture = VinylPicture;
    vinyl->Load();
}

}  // namespace bd
