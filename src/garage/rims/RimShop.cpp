/*
 * Runs the rims panel: two whole-number sliders hold the pending size and rim type, and the price
 * comes from comparing them with the stored ones. The arrow buttons step both the sliders and the
 * car's RimsSizeSwitcher, which keep separate copies of the choice, so OnEnable and a refused
 * apply set both back to the store. Accepting goes through ShopConfirm, and the switcher then
 * writes the new type and size. The listeners added in OnEnable live until OnDisable.
 */
#include "garage/rims/RimShop.h"

#include <cmath>

#include "garage/ShopConfirm.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"
#include "progress/WalletMath.h"

namespace bd {
namespace {

// Rounds to the nearest whole number, so a slider value of 2.9999 still counts as 3; a missing
// slider counts as 0.
std::int32_t ValueOf(const Slider* s) {
    return s ? static_cast<std::int32_t>(std::lround(s->value())) : 0;
}

void Step(Slider* s, dir d) {
    if (s) s->SetValue(s->value() + (d == dir::Up ? 1.f : -1.f));
}

}  // namespace

// What the shown car has bought; a stored number outside the ranges reads as the car's own rims,
// as the car's switcher reads it.
std::int32_t RimShop::StoredSize() const {
    // The key belongs to the car currently selected in the store, so the same panel reads another
    // size once the selected car changes.
    const std::int32_t size =
        store().ReadInt(keys::RimSize(store().ReadInt(keys::kCarID)), keys::kRimSizeDefault);
    return size >= 0 && size < RimsSizeSwitcher::kSizeLevels ? size : keys::kRimSizeDefault;
}

std::int32_t RimShop::StoredRim() const {
    // The valid range here is the length of the price list: with five prices, a stored 5 reads as
    // rim 0.
    const std::int32_t rim = store().ReadInt(keys::RimSelected(store().ReadInt(keys::kCarID)), 0);
    return rim >= 0 && static_cast<std::size_t>(rim) < priceForRim.size() ? rim : 0;
}

void RimShop::OnEnable() {
    if (sliderForSize) {
        sliderForSize->minValue = 0;
        sliderForSize->maxValue = RimsSizeSwitcher::kSizeLevels - 1;
        sliderForSize->wholeNumbers = true;
    }
    if (sliderForRims) {
        sliderForRims->minValue = 0;
        // The list is counted as at least one entry before subtracting, since an unsigned 0 - 1
        // would wrap to a huge maximum. Five prices give a maximum of 4, an empty list gives 0.
        sliderForRims->maxValue =
            static_cast<float>(std::max<std::size_t>(priceForRim.size(), 1) - 1);
        sliderForRims->wholeNumbers = true;
    }
    rimAndSizeSwitch = scene().FindObjectOfType<RimsSizeSwitcher>();
    // The car shows what it has bought, so the arrows, the car and the price start together.
    if (rimAndSizeSwitch) rimAndSizeSwitch->DiscardChanges();
    // The ranges are set above before these values go in, and no notification is sent because
    // CheckChanges at the end works out the price once for both sliders.
    if (sliderForSize) sliderForSize->SetValueWithoutNotify(static_cast<float>(StoredSize()));
    if (sliderForRims) sliderForRims->SetValueWithoutNotify(static_cast<float>(StoredRim()));

    // A press runs the slider and the price first, then the car.
    RimsSizeSwitcher* sw = rimAndSizeSwitch;
    // The car's listeners hold the switcher found just now, not the field, so they must not
    // outlive this showing of the panel.
    if (MakeLargerButt && sw) MakeLargerButt->AddListener([sw] { sw->MakeRimLarger(); });
    if (MakeSmallerButt && sw) MakeSmallerButt->AddListener([sw] { sw->MakeRimSmaller(); });
    if (MakeLargerButt) MakeLargerButt->AddListener([this] { ChangeSliderSizeValue(dir::Up); });
    if (MakeSmallerButt) MakeSmallerButt->AddListener([this] { ChangeSliderSizeValue(dir::Down); });
    if (ChangeRimDown) ChangeRimDown->AddListener([this] { ChangeSliderRimValue(dir::Down); });
    if (ChangeRimUp) ChangeRimUp->AddListener([this] { ChangeSliderRimValue(dir::Up); });
    if (ChangeRimDown && sw) ChangeRimDown->AddListener([sw] { sw->ChangeRim(dir::Down); });
    if (ChangeRimUp && sw) ChangeRimUp->AddListener([sw] { sw->ChangeRim(dir::Up); });
    CheckChanges();
}

// Removing the listeners matters for the next OnEnable too, which adds them all again: left in
// place, one press would then step twice. A confirmation still open is closed with the panel.
void RimShop::OnDisable() {
    rimAndSizeSwitch = nullptr;
    for (Button* b : {MakeLargerButt, MakeSmallerButt, ChangeRimUp, ChangeRimDown})
        if (b) b->RemoveAllListeners();
    ShopConfirm::Close(FinalAccept, armed_);
}

// Prices the pending choice against the stored one. A size change costs the same however many
// levels it spans, and a rim costs its own entry in the list. With a size price of 500 and rim 2
// at 1200, a car stored at size 3 and rim 0 pays 1700 for size 5 with rim 2, and 0 once both are
// stepped back.
void RimShop::CheckChanges() {
    const std::int32_t s = ValueOf(sliderForSize), r = ValueOf(sliderForRims);
    const bool sizeChanged = s != StoredSize();
    const bool rimChanged = r != StoredRim();
    // A rim without an entry in the list adds nothing to the price.
    const std::int32_t rimPrice =
        r >= 0 && static_cast<std::size_t>(r) < priceForRim.size() ? priceForRim[r] : 0;
    // Prices are scene values: two huge ones add up to the largest price, never wrap round.
    TotalMoneyCount =
        SaturatingAdd(sizeChanged ? priceForSizeChange : 0, rimChanged ? rimPrice : 0);
    UpdateMoneyText();
}

void RimShop::UpdateMoneyText() {
    if (CurrentPrice) CurrentPrice->text = std::to_string(TotalMoneyCount);
}

void RimShop::ChangeSliderSizeValue(dir d) {
    Step(sliderForSize, d);
    CheckChanges();
}

void RimShop::ChangeSliderRimValue(dir d) {
    Step(sliderForRims, d);
    CheckChanges();
}

// False drops the pending change: the car, both sliders and the price return to what is stored.
// True only opens the confirmation, with Purchase as the step that follows it.
void RimShop::ApplyChanges(bool IsApply) {
    if (!IsApply) {
        if (rimAndSizeSwitch) rimAndSizeSwitch->DiscardChanges();
        if (sliderForSize) sliderForSize->SetValueWithoutNotify(static_cast<float>(StoredSize()));
        if (sliderForRims) sliderForRims->SetValueWithoutNotify(static_cast<float>(StoredRim()));
        CheckChanges();
        return;
    }
    ShopConfirm::Ask(money, TotalMoneyCount, WatchAd, FinalAccept, armed_, [this] { Purchase(); });
}

// The price may have moved since apply (scripts reach the steps under the confirmation): what
// is pending now is paid.
void RimShop::Purchase() {
    ShopConfirm::Finish(money, TotalMoneyCount, WatchAd, FinalAccept, armed_, *this,
                        PanelAfterApply, [this] {
                            // The switcher stores the type and size it holds when this runs, not
                            // those it held when the confirmation opened.
                            if (rimAndSizeSwitch) rimAndSizeSwitch->ApplyChanges();
                        });
}

// Unlike ApplyChanges(false), this leaves the pending type, size and price as they are.
void RimShop::CancelPurchase() { ShopConfirm::Close(FinalAccept, armed_); }

void RimShop::Describe(Describer& d) {
    d.Field("money", money);
    d.Field("rimAndSizeSwitch", rimAndSizeSwitch);
    d.Field("TotalMoneyCount", TotalMoneyCount);
    d.Field("priceForRim", priceForRim);
    d.Field("sliderForSize", sliderForSize);
    d.Field("sliderForRims", sliderForRims);
    d.Field("priceForSizeChange", priceForSizeChange);
    d.Field("CurrentPrice", CurrentPrice);
    d.Field("Accept", Accept);
    d.Field("WatchAd", WatchAd);
    d.Field("MakeLargerButt", MakeLargerButt);
    d.Field("MakeSmallerButt", MakeSmallerButt);
    d.Field("ChangeRimUp", ChangeRimUp);
    d.Field("ChangeRimDown", ChangeRimDown);
    d.Field("FinalAccept", FinalAccept);
    d.Field("PanelAfterApply", PanelAfterApply);
    d.Op("ApplyChanges", [this](bool apply) { ApplyChanges(apply); });
    d.Op("CheckChanges", [this] { CheckChanges(); });
    d.Op("UpdateMoneyText", [this] { UpdateMoneyText(); });
    // Numbers other than 0 (Up) and 1 (Down) are ignored; without the check, a 5 would step down,
    // because Step treats whatever is not Up as down.
    d.Op("ChangeSliderSizeValue", [this](int way) {
        if (way == 0 || way == 1) ChangeSliderSizeValue(static_cast<dir>(way));
    });
    d.Op("ChangeSliderRimValue", [this](int way) {
        if (way == 0 || way == 1) ChangeSliderRimValue(static_cast<dir>(way));
    });
    d.Op("CancelPurchase", [this] { CancelPurchase(); });
}

}  // namespace bd
