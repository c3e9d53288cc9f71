/*
 * Holds the rim type and size level a car is showing and applies them to its wheel objects. Load
 * records the rims' built scales, reads the store and shows the result; after that, changes alter
 * only the fields and the look until ApplyChanges writes them. DiscardChanges reads the store
 * again and so undoes a preview. Types are shown by switching objects on and off, sizes by
 * swapping tyre meshes and scaling the rims.
 */
#include "garage/rims/RimsSizeSwitcher.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

// The order is fixed (FR, FL, RR, RL, empty entries skipped) because ShowSize matches this list to
// rimBaseScale_ by position. Adding or removing rims after Load would pair them with the wrong
// scales.
std::vector<GameObject*> RimsSizeSwitcher::AllRims() const {
    std::vector<GameObject*> all;
    for (const auto* list : {&RimsFR, &RimsFL, &RimsRR, &RimsRL})
        for (GameObject* o : *list)
            if (o) all.push_back(o);
    return all;
}

void RimsSizeSwitcher::Load() {
    // The scales must be taken before ShowSize changes them, while the rims are still as built.
    // Running this on rims already grown by 1.2 would make that their base, and the same level
    // would then grow them to 1.44.
    rimBaseScale_.clear();
    for (GameObject* o : AllRims()) rimBaseScale_.push_back(o->transform.scale);
    ReadStored();
    SetRim();
    ShowSize();
}

void RimsSizeSwitcher::Start() { SetRim(); }

void RimsSizeSwitcher::ReadStored() {
    const ProgressStore& s = store();
    // Stored numbers outside the lists fall back to the car's own rims.
    const std::int32_t size = s.ReadInt(keys::RimSize(CarID), keys::kRimSizeDefault);
    CurrentRimSizeLevel = size >= 0 && size < kSizeLevels ? size : keys::kRimSizeDefault;
    const std::int32_t rim = s.ReadInt(keys::RimSelected(CarID), 0);
    CurrentRimIsActive = rim >= 0 && rim < RimTypeCount() ? rim : 0;
}

// The number of types comes from RimsFL. Another wheel's list may be shorter or have empty
// entries, and that wheel then shows no rim for the type.
void RimsSizeSwitcher::SetRim() {
    for (std::int32_t i = 0; i < RimTypeCount(); ++i) {
        const bool shown = i == CurrentRimIsActive;
        for (const auto* list : {&RimsFR, &RimsFL, &RimsRR, &RimsRL})
            if (static_cast<std::size_t>(i) < list->size() && (*list)[i])
                (*list)[i]->SetActive(shown);
    }
}

// Stops at the first and last type instead of going round, and with no types at all the index
// stays 0.
void RimsSizeSwitcher::ChangeRim(dir d) {
    if (d == dir::Down && CurrentRimIsActive > 0) --CurrentRimIsActive;
    if (d == dir::Up && CurrentRimIsActive < RimTypeCount() - 1) ++CurrentRimIsActive;
    SetRim();
}

void RimsSizeSwitcher::DiscardChanges() {
    ReadStored();
    SetRim();
    ShowSize();
}

// Stores the current look without asking about money, so payment has to be settled by the caller.
void RimsSizeSwitcher::ApplyChanges() {
    ProgressStore& s = store();
    s.WriteInt(keys::RimSize(CarID), CurrentRimSizeLevel);
    s.WriteInt(keys::RimSelected(CarID), CurrentRimIsActive);
}

void RimsSizeSwitcher::MakeRimLarger() { SetRimSize(CurrentRimSizeLevel + 1); }
void RimsSizeSwitcher::MakeRimSmaller() { SetRimSize(CurrentRimSizeLevel - 1); }

void RimsSizeSwitcher::SetRimSize(std::int32_t level) {
    // A step past either end stays there: larger at level 6 gives 6, smaller at 0 gives 0.
    CurrentRimSizeLevel = std::clamp(level, 0, kSizeLevels - 1);
    ShowSize();
}

void RimsSizeSwitcher::ShowSize() {
    // A negative level becomes a huge unsigned number here and fails both size checks below, so
    // nothing is drawn from outside the lists.
    const auto level = static_cast<std::size_t>(CurrentRimSizeLevel);
    if (level < tyreBySize.size() && tyreBySize[level])
        for (const auto* list : {&TireFR, &TireFL, &TireRR, &TireRL})
            for (GameObject* o : *list)
                if (auto* r = o ? o->GetComponent<MeshRenderer>() : nullptr)
                    r->mesh = tyreBySize[level];
    // The tyre and rim lists are checked separately, so a level can have one look without the
    // other.
    if (level >= rimScaleBySize.size()) return;
    const float grow = rimScaleBySize[level];
    // Each scale is worked out from the built one, so steps never add up: a rim built at (1, 1, 1)
    // becomes (1, 1.2, 1.2) at a growth of 1.2 and returns exactly at a growth of 1.
    const std::vector<GameObject*> rims = AllRims();
    // The rim meshes turn about x: they grow across the wheel (y and z), not along the axle.
    for (std::size_t i = 0; i < rims.size() && i < rimBaseScale_.size(); ++i)
        rims[i]->transform.scale = rimBaseScale_[i] * glm::vec3(1.f, grow, grow);
}

void RimsSizeSwitcher::Describe(Describer& d) {
    d.Field("CarID", CarID);
    d.Field("CurrentRimSizeLevel", CurrentRimSizeLevel);
    d.Field("CurrentRimIsActive", CurrentRimIsActive);
    d.Field("RimsFR", RimsFR);
    d.Field("RimsFL", RimsFL);
    d.Field("RimsRR", RimsRR);
    d.Field("RimsRL", RimsRL);
    d.Field("TireFR", TireFR);
    d.Field("TireFL", TireFL);
    d.Field("TireRR", TireRR);
    d.Field("TireRL", TireRL);
    d.Op("SetRim", [this] { SetRim(); });
    d.Op("ChangeRim", [this](int way) {
        if (way == 0 || way == 1) ChangeRim(static_cast<dir>(way));
    });
    d.Op("DiscardChanges", [this] { DiscardChanges(); });
    d.Op("ApplyChanges", [this] { ApplyChanges(); });
    d.Op("Instance", [this] { Instance(); });
    d.Op("MakeRimLarger", [this] { MakeRimLarger(); });
    d.Op("MakeRimSmaller", [this] { MakeRimSmaller(); });
    d.Op("SetRimSize", [this](int level) { SetRimSize(level); });
}

}  // namespace bd
