#include "garage/CarSettings.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

using Bars = std::array<GameObject*, CarSettings::kLevels>;

// Shows the indicator of the car's rating; a car without a rating or a rating outside 1 to 10
// shows none.
void ShowRating(const std::vector<std::int32_t>& ratings, std::int32_t car, const Bars& bars) {
    if (car < 0 || static_cast<std::size_t>(car) >= ratings.size()) return;
    const std::int32_t rating = ratings[static_cast<std::size_t>(car)];
    if (rating < 1 || rating > CarSettings::kLevels) return;
    if (GameObject* bar = bars[static_cast<std::size_t>(rating - 1)]) bar->SetActive(true);
}

void HideAll(const Bars& bars) {
    for (GameObject* bar : bars)
        if (bar) bar->SetActive(false);
}

void DescribeBars(Describer& d, const char* stem, Bars& bars) {
    for (int k = 1; k <= CarSettings::kLevels; ++k)
        d.Field(stem + std::to_string(k), bars[static_cast<std::size_t>(k - 1)]);
}

}  // namespace

void CarSettings::Start() { ShowRatings(); }

void CarSettings::Update() {
    HideAll(PowerBars);
    HideAll(AccelBars);
    HideAll(ControlBars);
    ShowRatings();
}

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
