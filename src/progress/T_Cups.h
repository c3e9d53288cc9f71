#pragma once

#include <cstdint>
#include <string>

#include "progress/StoreKeys.h"
#include "progress/Wallet.h"

namespace bd {

class GameObject;
class Text;

// The cups wallet: shows the amount in three texts, grouped from 2 on, and is the one place cups
// change (SetCups and ChangeCups for rewards, Pay for purchases).
class T_Cups : public Wallet {
    BD_COMPONENT(T_Cups)
  public:
    T_Cups() {
        Bind({&totalCups, "totalCups", &totalCupsKey, "totalCupsKey", &showOfferWindow,
              "showOfferWindow"});
    }

    std::int32_t totalCups = 0;
    std::string totalCupsKey{keys::kCups};
    Text* totalCupsText = nullptr;
    Text* totalCupsTextLevelChoose = nullptr;
    Text* totalCupsTextShop = nullptr;
    GameObject* showOfferWindow = nullptr;

    void UpdateDisplay();
    std::int32_t GetCups() const { return totalCups; }
    void SetCups(std::int32_t value) { Add(value); }
    void ChangeCups(std::int32_t value) { Add(value); }
    void Describe(Describer& d) override;

  protected:
    void Display() override { UpdateDisplay(); }
};

}  // namespace bd
