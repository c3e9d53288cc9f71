/*
 * Lets the player try decals on the car and buy them. Choose only previews; Buy pays if needed,
 * records ownership as a bit in a per-car number, and stores the decal as the one in use.
 * OnDisable reloads the stored decal, so an unbought preview does not stay.
 */
#include "garage/vinyls/VinylShop.h"

#include "garage/vinyls/VinylLoader.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

constexpr std::int32_t kMostDecals = 30;  // one bit each in the stored set

std::uint32_t Bit(std::int32_t index) { return 1u << static_cast<unsigned>(index); }

}  // namespace

std::int32_t VinylShop::Car() const { return store().ReadInt(keys::kCarID); }

void VinylShop::OnEnable() {
    carVinyl = scene().FindObjectOfType<VinylLoader>();
    Chosen = carVinyl ? carVinyl->shown() : 0;
    ShowPrice();
}

void VinylShop::OnDisable() {
    // A decal looked at but not bought leaves with the panel.
    if (carVinyl) carVinyl->Load();
    carVinyl = nullptr;
}

// No decal counts as owned. The range check also keeps the shift in Bit below 32; decal 3 is the
// bit worth 8, and the lowest bit is unused.
bool VinylShop::Owns(std::int32_t index) const {
    if (index == 0) return true;
    if (index < 1 || index > kMostDecals) return false;
    const auto owned = static_cast<std::uint32_t>(store().ReadInt(keys::CarVinylsOwned(Car())));
    return (owned & Bit(index)) != 0;
}

void VinylShop::Choose(std::int32_t index) {
    if (!carVinyl || index < 0 || index > carVinyl->DecalCount()) return;
    Chosen = index;
    carVinyl->Show(index);
    ShowPrice();
}

void VinylShop::Buy() {
    // The preview may go past kMostDecals, but a purchase may not, as there is no bit to record
    // it.
    if (!carVinyl || Chosen < 0 || Chosen > carVinyl->DecalCount() || Chosen > kMostDecals) return;
    ProgressStore& s = store();
    const std::int32_t car = Car();
    if (!Owns(Chosen)) {
        // Payment comes before any write, so a failed one leaves the store as it was and only
        // brings up WatchAd.
        if (!(money && money->Pay(Price))) {
            if (WatchAd) WatchAd->SetActive(true);
            return;
        }
        // The new bit joins those already set: owning decal 1 (2) and buying decal 3 (8) stores
        // 10.
        const auto owned = static_cast<std::uint32_t>(s.ReadInt(keys::CarVinylsOwned(car)));
        s.WriteInt(keys::CarVinylsOwned(car), static_cast<std::int32_t>(owned | Bit(Chosen)));
        if (money) money->RefreshDisplay();
    }
    // Decals already owned, and no decal, come straight here without payment.
    s.WriteInt(keys::CarVinyl(car), Chosen);
    ShowPrice();
}

// The order of the tests matters: a decal on the car is normally owned too, so "On the car" must
// be tried before "Owned: free". It needs the decal both shown and stored, so a mere preview does
// not count.
void VinylShop::ShowPrice() {
    if (!PriceText) return;
    if (Chosen == 0)
        PriceText->text = "No decal: free";
    else if (carVinyl && carVinyl->shown() == Chosen &&
             store().ReadInt(keys::CarVinyl(Car())) == Chosen)
        PriceText->text = "On the car";
    else if (Owns(Chosen))
        PriceText->text = "Owned: free";
    else
        PriceText->text = std::to_string(Price) + " $";
}

void VinylShop::Describe(Describer& d) {
    d.Field("money", money);
    d.Field("Price", Price);
    d.Field("PriceText", PriceText);
    d.Field("WatchAd", WatchAd);
    d.Field("carVinyl", carVinyl);
    d.Field("Chosen", Chosen);
    d.Op("Choose", [this](int index) { Choose(index); });
    d.Op("Buy", [this] { Buy(); });
}

}  // namespace bd
