#pragma once

#include <cstdint>
#include <string>

#include "progress/StoreKeys.h"
#include "progress/Wallet.h"

namespace bd {

class GameObject;
class Text;

// The money wallet: shows the amount in one text, grouped from 51 on, with " $", refreshes it
// every frame, and is the one place money changes (AddMoney for rewards, Pay for purchases).
class MoneyCounter : public Wallet {
    BD_COMPONENT(MoneyCounter)
  public:
    MoneyCounter() {
        Bind({&amount, "amount", &storeKey, "storeKey", &offerWindow, "offerWindow"});
    }

    std::int32_t amount = 0;
    std::string storeKey{keys::kCoins};
    Text* moneyText = nullptr;
    GameObject* offerWindow = nullptr;

    void Update() override;
    void RefreshDisplay();
    void AddMoney(std::int32_t value) { Add(value); }
    void Describe(Describer& d) override;

  protected:
    void Display() override { RefreshDisplay(); }
};

}  // namespace bd
