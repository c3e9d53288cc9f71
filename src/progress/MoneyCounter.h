#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;
class SoundSource;
class Text;

// The money wallet: loads the amount from the store at scene start, shows it, and is the one
// place money changes. Payers compare prices with `amount` before they call AddMoney.
class MoneyCounter : public Component {
    BD_COMPONENT(MoneyCounter)
public:
    std::int32_t amount = 0;
    std::string storeKey = "Coins";
    Text* moneyText = nullptr;
    GameObject* offerWindow = nullptr;
    SoundSource* audioSource = nullptr;
    std::string buyClip = "buy";
    std::string errorClip = "error";

    // Loads the amount in Awake so every other component's Start already sees it.
    void Awake() override;
    void Update() override;
    void RefreshDisplay();
    void AddMoney(std::int32_t value);
    void ShowOffer();
    void PlayAudio(int id);
    void Describe(Describer& d) override;
};

}  // namespace bd
