#include "garage/VehicleSelect.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Format.h"
#include "platform/Scene.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/NoticeWindow.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/CarOwnership.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void VehicleSelect::Start() {
    tMoney = scene().FindObjectOfType<MoneyCounter>(true);
    ProgressStore& s = store();
    OwnFirstCar(s);
    ID = s.ReadInt(keys::kCarID, 0);
    // A stored number with no car behind it would leave the stand empty and the price unknown:
    // start from the first car instead and store that choice.
    if (!HasPrice(ID)) {
        ID = 0;
        s.WriteInt(keys::kCarID, ID);
    }
    // Browsing stores every car looked at; a new start shows the car last driven instead of
    // the locked one the player last looked at.
    if (const std::int32_t last = LastDriven(); !IsOwned(ID) && last >= 0) {
        ID = last;
        s.WriteInt(keys::kCarID, ID);
    }
    ShowStoredCar();
    if (tMoney) tMoney->RefreshDisplay();
    ShowOwnership();
    ShowPrice();
}

void VehicleSelect::LateUpdate() {
    // After the arrows came back, the end of the row has only the arrow that leads back.
    if (ID >= LastReachableCar())
        Show(NextArrow, false);
    else if (ID == 0)
        Show(PrevArrow, false);
}

void VehicleSelect::NextCar() {
    const std::int32_t next = StepFrom(ID, +1);
    if (next == ID) {
        ShowPrice();
        return;
    }
    ID = next;
    store().WriteInt(keys::kCarID, ID);
    Show(NoCoins, false);
    DeActivateArrows();
    scene().Destroy(scene().FindWithTag("Player"));
    ID = store().ReadInt(keys::kCarID);
    ShowStoredCar();
    LockArrowsForASecond();
    // Shows the price too.
    ShowOwnership();
    if (ID >= LastReachableCar()) Show(NextArrow, false);
}

void VehicleSelect::PrevCar() {
    ID = StepFrom(ID, -1);
    store().WriteInt(keys::kCarID, ID);
    Show(NoCoins, false);
    DeActivateArrows();
    scene().Destroy(scene().FindWithTag("Player"));
    ShowStoredCar();
    LockArrowsForASecond();
    ShowOwnership();
}

void VehicleSelect::BuyCar() {
    if (!HasPrice(ID) || !tMoney) return;
    // The car may have been won meanwhile (the spin wheel): never sell it twice.
    if (IsOwned(ID)) {
        ShowOwnership();
        return;
    }
    const std::int32_t price = Values[static_cast<std::size_t>(ID)];
    if (!tMoney->Pay(price, [this] { OwnCar(store(), ID); })) {
        ShowMissingMoney(price);
        return;
    }
    OpenedCars = CountOpenedCar(store());
    Show(Lock, false);
    Show(Buy, false);
    ShowPrice();
    tMoney->RefreshDisplay();
}

void VehicleSelect::SelectCar() { LeaveWithShownCar(levelName); }

void VehicleSelect::LoadLevelsScene() { LeaveWithShownCar("Levels"); }

void VehicleSelect::LoadCityScene() {
    if (store().ReadInt(keys::kCityLockStatus) != keys::kUnlocked) {
        if (LockedNotice) LockedNotice->Show(cityLockedReason);
        return;
    }
    LeaveWithShownCar("Day_Car");
}

void VehicleSelect::buyFromShop() { LoadInBackground("Shop"); }

void VehicleSelect::GoToCustomize(GameObject* target) {
    if (IsOwned(ID)) Show(target, false);
}

void VehicleSelect::ActivateArrows() {
    Show(NextArrow, true);
    Show(PrevArrow, true);
}

void VehicleSelect::DeActivateArrows() {
    Show(NextArrow, false);
    Show(PrevArrow, false);
}

Routine VehicleSelect::Countdown(int seconds) {
    for (int i = 0; i < seconds; ++i) co_await WaitForSeconds(1);
    ActivateArrows();
}

bool VehicleSelect::IsOwned(std::int32_t car) const { return IsCarOwned(store(), car); }

bool VehicleSelect::HasPrice(std::int32_t car) const {
    return car >= 0 && static_cast<std::size_t>(car) < Values.size();
}

std::int32_t VehicleSelect::LastReachableCar() const {
    for (auto car = static_cast<std::int32_t>(Values.size()) - 1; car > kLastCar; --car)
        if (IsOwned(car)) return car;
    return kLastCar;
}

std::int32_t VehicleSelect::StepFrom(std::int32_t car, int step) const {
    if (step > 0 && car < kLastCar) return car + 1;
    if (step < 0 && car <= kLastCar) return std::max(car - 1, 0);
    const auto last = static_cast<std::int32_t>(Values.size()) - 1;
    // Wide enough for a shown number set from outside at the edge of its range.
    for (std::int64_t n = std::int64_t{car} + step; n > kLastCar && n <= last; n += step)
        if (IsOwned(static_cast<std::int32_t>(n))) return static_cast<std::int32_t>(n);
    return step < 0 ? kLastCar : car;
}

std::int32_t VehicleSelect::LastDriven() const {
    const std::int32_t car = store().ReadInt(keys::kLastCarDriven, -1);
    return HasPrice(car) && IsOwned(car) ? car : -1;
}

void VehicleSelect::ShowStoredCar() {
    const std::int32_t car = store().ReadInt(keys::kCarID);
    GameObject* shown = engine().Instantiate(scene(), std::to_string(car) + "_Car",
                                             gameObject().WorldPosition(), gameObject().WorldRotation());
    // The car on the stand is for looking at: the driving keys must not move it off.
    if (auto* vehicle = shown ? shown->GetComponent<PlayerVehicle>() : nullptr) {
        vehicle->SetCanDrive(false);
        vehicle->StopEngine();
    }
}

void VehicleSelect::ShowOwnership() {
    const bool owned = IsOwned(ID);
    Show(Lock, !owned);
    Show(Buy, !owned);
    // Before any drive the first car is the player's.
    const std::int32_t last = LastDriven();
    Show(ChosenMark, owned && ID == (last >= 0 ? last : 0));
    ShowPrice();
}

void VehicleSelect::ShowPrice() {
    if (CarNameText)
        CarNameText->text = ID >= 0 && static_cast<std::size_t>(ID) < CarNames.size()
                                ? CarNames[static_cast<std::size_t>(ID)]
                                : std::string();
    if (!vehiclePriceText) return;
    if (!HasPrice(ID))
        vehiclePriceText->text.clear();
    else if (IsOwned(ID))
        vehiclePriceText->text = "Owned";
    else
        vehiclePriceText->text = std::to_string(Values[static_cast<std::size_t>(ID)]) + " $";
}

void VehicleSelect::ShowMissingMoney(std::int32_t price) {
    const std::int64_t missing = static_cast<std::int64_t>(tMoney->amount) - price;
    NoCoinsValue = static_cast<std::int32_t>(
        std::max<std::int64_t>(missing, std::numeric_limits<std::int32_t>::min()));
    if (vehicleAdsPriceText) vehicleAdsPriceText->text = " " + std::to_string(std::llabs(missing));
    Show(NoCoins, true);
}

void VehicleSelect::LockArrowsForASecond() {
    // A step taken while an earlier countdown still runs restarts the full second.
    StopRoutine("Countdown");
    StartRoutine("Countdown", Countdown(1));
}

void VehicleSelect::LeaveWithShownCar(const std::string& sceneName) {
    if (!IsOwned(ID)) {
        if (LockedNotice && HasPrice(ID))
            LockedNotice->Show("This car is locked. Buy it for " +
                               FormatGrouped(Values[static_cast<std::size_t>(ID)]) +
                               " $ to drive it.");
        return;
    }
    store().WriteInt(keys::kCarID, ID);
    store().WriteInt(keys::kLastCarDriven, ID);
    LoadInBackground(sceneName);
}

void VehicleSelect::LoadInBackground(const std::string& sceneName) {
    Show(Loading, true);
    auto load = engine().LoadSceneAsync(sceneName);
    load->allowSceneActivation = true;
    // A scene missing from the build is done at once and will never replace the garage.
    if (load->isDone) Show(Loading, false);
}

void VehicleSelect::Describe(Describer& d) {
    d.Field("HomePanel", HomePanel);
    d.Field("cars", cars);
    d.Field("point", point);
    d.Field("Values", Values);
    d.Field("ValuesAds", ValuesAds);
    d.Field("Lock", Lock);
    d.Field("Shop", Shop);
    d.Field("Buy", Buy);
    d.Field("ID", ID);
    d.Field("vehiclePriceText", vehiclePriceText);
    d.Field("vehiclePriceTextButton", vehiclePriceTextButton);
    d.Field("vehicleAdsPriceText", vehicleAdsPriceText);
    d.Field("Loading", Loading);
    d.Field("NoCoins", NoCoins);
    d.Field("levelName", levelName);
    d.Field("tMoney", tMoney);
    d.Field("OpenedCars", OpenedCars);
    d.Field("Promo1", Promo1);
    d.Field("NoCoinsValue", NoCoinsValue);
    d.Field("NextArrow", NextArrow);
    d.Field("PrevArrow", PrevArrow);
    d.Field("ChosenMark", ChosenMark);
    d.Field("LockedNotice", LockedNotice);
    d.Field("cityLockedReason", cityLockedReason);
    d.Field("CarNameText", CarNameText);
    d.Field("CarNames", CarNames);
    d.Op("NextCar", [this] { NextCar(); });
    d.Op("PrevCar", [this] { PrevCar(); });
    d.Op("BuyCar", [this] { BuyCar(); });
    d.Op("SelectCar", [this] { SelectCar(); });
    d.Op("LoadLevelsScene", [this] { LoadLevelsScene(); });
    d.Op("LoadCityScene", [this] { LoadCityScene(); });
    d.Op("buyFromShop", [this] { buyFromShop(); });
    // Scripts and buttons name the object to hide.
    d.Op("GoToCustomize", [this](std::string target) { GoToCustomize(scene().Find(target)); });
    d.Op("PromoCarBuy", [this] { PromoCarBuy(); });
    d.Op("ActivateArrows", [this] { ActivateArrows(); });
    d.Op("DeActivateArrows", [this] { DeActivateArrows(); });
    // For panels that may change who owns the shown car (the spin wheel's car prize).
    d.Op("ShowOwnership", [this] { ShowOwnership(); });
    d.Op("Countdown", [this](int seconds) { StartRoutine("Countdown", Countdown(seconds)); });
}

}  // namespace bd
