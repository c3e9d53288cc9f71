#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/Component.h"
#include "progress/Wallet.h"

namespace bd {

class Button;
class GameObject;
class MoneyCounter;
class Text;
class T_Cups;

// One offer of the car shop: the car it grants and its two prices (the money price is the car's
// price in the car table).
struct ShopPosition {
    std::int32_t car;
    std::int32_t cups;
    std::int32_t money;
};

// The car shop: fifteen positions, each bought once with cups or with money. A purchase owns
// the car under the garage's key and marks the position sold for good.
class CarShopController : public Component {
    BD_COMPONENT(CarShopController)
  public:
    static constexpr int kPositions = 15;

    bd::MoneyCounter* MoneyCounter = nullptr;
    bd::T_Cups* T_Cups = nullptr;
    GameObject* NoCupsWindow = nullptr;
    GameObject* NoMoneyWindow = nullptr;
    GameObject* Lock = nullptr;
    GameObject* CarShop = nullptr;
    GameObject* ButtonsDriveTunContr = nullptr;
    // Entry n - 1 is position n (scripts see them as CarShopPos1 .. CarShopPos15).
    std::array<GameObject*, kPositions> CarShopPos{};
    std::int32_t Caropentemp = 0;
    // What a purchase tells the player: a sign in the lock's place names the car bought, and
    // the drive button takes that car to the garage's stand and carries its name. The button
    // that opens the shop again is hidden while the shop shows.
    GameObject* BoughtSign = nullptr;
    Text* BoughtSignText = nullptr;
    Button* DriveButton = nullptr;
    GameObject* ReopenButton = nullptr;
    std::int32_t boughtCar = -1;  // the car bought last on this visit, -1 for none

    // The offers of positions 1 to 15, in order.
    static std::span<const ShopPosition> Positions();

    void Start() override;
    void OpenCarShop();
    void CloseCarShop();
    // Buy position 1 to 15; other numbers do nothing.
    void BuyWithCups(int position);
    void BuyWithMoney(int position);
    // To the garage, showing the car bought last on this visit when there is one.
    void DriveNewCar();

    void Describe(Describer& d) override;

  private:
    // Pays `price` from `wallet` and grants the position, or shows `refused` when short.
    void Buy(int position, Wallet& wallet, std::int32_t price, GameObject* refused, bool logCounts);
    void CountFirstPosition(bool logCounts);
    void ShowReopenButton();
};

}  // namespace bd
