#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;
class SoundSource;
class Text;

// The cups wallet: like the money wallet, shown in three texts and stored under totalCupsKey.
class T_Cups : public Component {
    BD_COMPONENT(T_Cups)
public:
    std::int32_t totalCups = 0;
    std::string totalCupsKey = "Cups";
    Text* totalCupsText = nullptr;
    Text* totalCupsTextLevelChoose = nullptr;
    Text* totalCupsTextShop = nullptr;
    GameObject* showOfferWindow = nullptr;
    SoundSource* audioSource = nullptr;
    std::string buyClip = "buy";
    std::string errorClip = "error";

    // Loads the amount in Awake so every other component's Start already sees it.
    void Awake() override;
    void UpdateDisplay();
    std::int32_t GetCups() const { return totalCups; }
    void ShowOffer();
    void SetCups(std::int32_t value);
    void ChangeCups(std::int32_t value) { SetCups(value); }
    void PlayAudio(int id);
    void Describe(Describer& d) override;
};

}  // namespace bd
