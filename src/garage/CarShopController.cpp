/*
 * Sells the shop's positions for cups or money and shows the result. Both purchase methods look up
 * the position, choose wallet, price and refusal window, and meet in Buy, which has the wallet
 * take the price and grant the car, then updates the panels and stores the sold mark. Start reads
 * those marks to hide positions sold earlier, and boughtCar carries the latest purchase over to
 * DriveNewCar.
 */
#include "garage/CarShopController.h"

#include <string>

#include "content/CarCatalog.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/CarOwnership.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"
#include "progress/T_Cups.h"

namespace bd {
namespace {

// Each position's car and its price in cups; the money price is the car's price in the car table.
struct ShopOffer {
    std::int32_t car;
    std::int32_t cups;
};
// The order is the position number: index 0 is position 1. Sold marks are stored by position, so
// reordering entries would tie existing marks to other cars.
constexpr std::array<ShopOffer, CarShopController::kPositions> kOffers{{
    {1, 5},
    {2, 10},
    {3, 15},
    {4, 20},
    {5, 25},
    {6, 30},
    {7, 40},
    {8, 50},
    {9, 60},
    {10, 70},
    {11, 80},
    {12, 100},
    {13, 150},
    {14, 200},
    {15, 250},
}};

const ShopPosition* Find(int position) {
    if (position < 1 || position > CarShopController::kPositions) return nullptr;
    return &CarShopController::Positions()[static_cast<std::size_t>(position - 1)];
}

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// The table is built on the first call and kept in a static, so the returned span stays valid
// after the call. Position 7 reads index 6, which is car 7 for 40 cups.
std::span<const ShopPosition> CarShopController::Positions() {
    static const auto table = [] {
        std::array<ShopPosition, kPositions> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const CarInfo* car = FindCar(kOffers[i].car);
            t[i] = {kOffers[i].car, kOffers[i].cups, car ? car->price : 0};
        }
        return t;
    }();
    return table;
}

void CarShopController::Start() {
    for (int n = 1; n <= kPositions; ++n)
        if (store().ReadInt(keys::ShopPositionSold(n)) == keys::kSold)
            Show(CarShopPos[static_cast<std::size_t>(n - 1)], false);
}

void CarShopController::OpenCarShop() {
    Show(CarShop, true);
    ShowReopenButton();
}

void CarShopController::CloseCarShop() {
    Show(CarShop, false);
    Show(ButtonsDriveTunContr, true);
    ShowReopenButton();
}

void CarShopController::DriveNewCar() {
    // The choice is stored before the scene is requested, so it is in place when the garage loads.
    // With boughtCar at -1 the earlier choice is kept.
    if (boughtCar >= 0) store().WriteInt(keys::kCarID, boughtCar);
    engine().LoadScene("Garage");
}

// Reads the shop panel's own flag, so callers must change CarShop first. A missing panel counts as
// closed and the button shows.
void CarShopController::ShowReopenButton() {
    Show(ReopenButton, !(CarShop && CarShop->activeSelf()));
}

void CarShopController::BuyWithCups(int position) {
    const ShopPosition* p = Find(position);
    if (p && T_Cups) Buy(position, *T_Cups, p->cups, NoCupsWindow, false);
}

void CarShopController::BuyWithMoney(int position) {
    const ShopPosition* p = Find(position);
    if (p && MoneyCounter) Buy(position, *MoneyCounter, p->money, NoMoneyWindow, true);
}

// The position is used as an index without a check; both callers have passed it through Find,
// which turns away numbers outside 1 to 15.
void CarShopController::Buy(int position, Wallet& wallet, std::int32_t price, GameObject* refused,
                            bool logCounts) {
    const std::int32_t car = Positions()[static_cast<std::size_t>(position - 1)].car;
    // The grant is handed to the wallet along with the price instead of following the payment as a
    // separate step. A false result ends here, before any panel changes or a sold mark is written.
    if (!wallet.Pay(price, [this, car] { OwnCar(store(), car); })) {
        Show(refused, true);
        return;
    }
    Show(Lock, false);
    Show(ButtonsDriveTunContr, true);
    ShowReopenButton();
    Show(CarShopPos[static_cast<std::size_t>(position - 1)], false);
    boughtCar = car;
    const CarInfo* info = FindCar(car);
    // A car absent from the car table is still named by its number, for example "Car 7".
    const std::string name = info ? info->name : "Car " + std::to_string(car);
    if (BoughtSignText) BoughtSignText->text = name + " is yours";
    Show(BoughtSign, true);
    if (DriveButton) DriveButton->label = "Drive " + name;
    store().WriteInt(keys::ShopPositionSold(position), keys::kSold);
    // Only the first position counts its car among the opened ones.
    if (position == 1) CountFirstPosition(logCounts);
}

// The old count is read before CountOpenedCar so that the log can show both values. Only money
// purchases log them, as BuyWithCups passes false.
void CarShopController::CountFirstPosition(bool logCounts) {
    const std::int32_t before = store().ReadInt(keys::kCarsOpenedNum);
    Caropentemp = CountOpenedCar(store());
    if (logCounts) {
        log().Write("CarsOpenedNum before: " + std::to_string(before));
        log().Write("CarsOpenedNum after: " + std::to_string(Caropentemp));
    }
}

void CarShopController::Describe(Describer& d) {
    d.Field("MoneyCounter", MoneyCounter);
    d.Field("T_Cups", T_Cups);
    d.Field("NoCupsWindow", NoCupsWindow);
    d.Field("NoMoneyWindow", NoMoneyWindow);
    d.Field("Lock", Lock);
    d.Field("CarShop", CarShop);
    d.Field("ButtonsDriveTunContr", ButtonsDriveTunContr);
    for (int n = 1; n <= kPositions; ++n) {
        const std::string pos = std::to_string(n);
        d.Field("CarShopPos" + pos, CarShopPos[static_cast<std::size_t>(n - 1)]);
        // The lambdas capture n by value, so POS3SHOPBUYCUPS keeps buying position 3 after the
        // loop has moved on; a reference would outlive the loop variable.
        d.Op("POS" + pos + "SHOPBUYCUPS", [this, n] { BuyWithCups(n); });
        d.Op("POS" + pos + "SHOPBUYMONEY", [this, n] { BuyWithMoney(n); });
    }
    d.Field("Caropentemp", Caropentemp);
    d.Field("BoughtSign", BoughtSign);
    d.Field("BoughtSignText", BoughtSignText);
    d.Field("DriveButton", DriveButton);
    d.Field("ReopenButton", ReopenButton);
    d.Field("boughtCar", boughtCar);
    d.Op("OpenCarShop", [this] { OpenCarShop(); });
    d.Op("DriveNewCar", [this] { DriveNewCar(); });
    d.Op("CloseCarShop", [this] { CloseCarShop(); });
}

}  // namespace bd
