#include "garage/CarShopController.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/store/ProgressStore.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"

namespace bd {
namespace {

constexpr std::array<ShopPosition, CarShopController::kPositions> kPositionTable{{
    {1, 5, 1000},
    {2, 10, 2000},
    {3, 15, 3000},
    {4, 20, 4000},
    {5, 25, 5000},
    {6, 30, 6000},
    {7, 40, 8000},
    {8, 50, 10000},
    {9, 60, 12000},
    {10, 70, 14000},
    {11, 80, 16000},
    {12, 100, 20000},
    {13, 150, 30000},
    {14, 200, 40000},
    {15, 250, 50000},
}};

std::string SoldKey(int position) { return "Pos" + std::to_string(position) + "Buy"; }

const ShopPosition* Find(int position) {
    if (position < 1 || position > CarShopController::kPositions) return nullptr;
    return &kPositionTable[static_cast<std::size_t>(position - 1)];
}

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

std::span<const ShopPosition> CarShopController::Positions() { return kPositionTable; }

void CarShopController::Start() {
    for (int n = 1; n <= kPositions; ++n)
        if (store().ReadInt(SoldKey(n)) == 1)
            Show(CarShopPos[static_cast<std::size_t>(n - 1)], false);
}

void CarShopController::OpenCarShop() { Show(CarShop, true); }

void CarShopController::CloseCarShop() {
    Show(CarShop, false);
    Show(ButtonsDriveTunContr, true);
}

void CarShopController::BuyWithCups(int position) {
    const ShopPosition* p = Find(position);
    if (!p || !T_Cups) return;
    if (T_Cups->totalCups < p->cups) {
        Show(NoCupsWindow, true);
        return;
    }
    store().WriteInt("Car" + std::to_string(p->car), 3);
    T_Cups->SetCups(-p->cups);
    Grant(position);
    if (position == 1) CountFirstPosition(false);
}

void CarShopController::BuyWithMoney(int position) {
    const ShopPosition* p = Find(position);
    if (!p || !MoneyCounter) return;
    if (MoneyCounter->amount < p->money) {
        Show(NoMoneyWindow, true);
        return;
    }
    store().WriteInt("Car" + std::to_string(p->car), 3);
    MoneyCounter->AddMoney(-p->money);
    Grant(position);
    if (position == 1) CountFirstPosition(true);
}

void CarShopController::Grant(int position) {
    Show(Lock, false);
    Show(ButtonsDriveTunContr, true);
    Show(CarShopPos[static_cast<std::size_t>(position - 1)], false);
    store().WriteInt(SoldKey(position), 1);
}

void CarShopController::CountFirstPosition(bool logCounts) {
    const std::int32_t before = store().ReadInt("CarsOpenedNum");
    Caropentemp = before < INT32_MAX ? before + 1 : before;
    store().WriteInt("CarsOpenedNum", Caropentemp);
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
        d.Op("POS" + pos + "SHOPBUYCUPS", [this, n] { BuyWithCups(n); });
        d.Op("POS" + pos + "SHOPBUYMONEY", [this, n] { BuyWithMoney(n); });
    }
    d.Field("Caropentemp", Caropentemp);
    d.Op("OpenCarShop", [this] { OpenCarShop(); });
    d.Op("CloseCarShop", [this] { CloseCarShop(); });
}

}  // namespace bd
