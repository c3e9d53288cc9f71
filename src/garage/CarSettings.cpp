#include "garage/CarSettings.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

using Bars = std::array<GameObject*, CarSettings::kLevels>;

// Shows the indicator of the car's rating alone; a car without a rating or with one outside 1
// to 10 shows none. Bars already right are left alone, so an unchanged rating shows and hides
// nothing.
void ShowRating(const std::vector<std::int32_t>& ratings, std::int32_t car, const Bars& bars) {
    std::int32_t rating = 0;
    if (car >= 0 && static_cast<std::size_t>(car) < ratings.size())
        rating = ratings[static_cast<std::size_t>(car)];
    for (std::size_t k = 0; k < bars.size(); ++k)
        if (bars[k]) bars[k]->SetActive(static_cast<std::int32_t>(k) + 1 == rating);
}

void DescribeBars(Describer& d, const char* stem, Bars& bars) {
    for (int k = 1; k <= CarSettings::kLevels; ++k)
        d.Field(stem + std::to_string(k), bars[static_cast<std::size_t>(k - 1)]);
}

}  // namespace

void CarSettings::Start() { ShowRatings(); }

void CarSettings::Update() { ShowRatings(); }

void CarSettings::ShowRatings() {
    ID = store().ReadInt(keys::kCarID);
    ShowRating(Power, ID, PowerBars);
    ShowRating(Accel, ID, AccelBars);
    ShowRating(Control, ID, ControlBars);
}

void CarSettings::Describe(Describer& d) {
    d.Field("ID", ID);
    d.Field("vehicles", vehicles);
    d.Field("Power", Power);
    d.Field("Accel", Accel);
    d.Field("Control", Control);
    DescribeBars(d, "Power", PowerBars);
    DescribeBars(d, "Accel", AccelBars);
    DescribeBars(d, "Control", ControlBars);
}

}  // namespace bd
