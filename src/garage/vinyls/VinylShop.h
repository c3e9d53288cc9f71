#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace bd {

class GameObject;
class MoneyCounter;
class Text;
class VinylLoader;

// The vinyls panel: a decal chosen from the list shows on the shown car at once; buying it costs
// `Price` the first time on each car and nothing after, and "no decal" is free. Bought decals and
// the one on the car are stored per car; hiding the panel puts the stored decal back.
class VinylShop : public Component {
    BD_COMPONENT(VinylShop)
  public:
    MoneyCounter* money = nullptr;
    std::int32_t Price = 200;
    Text* PriceText = nullptr;  // what buying the chosen decal costs, or that it is owned
    GameObject* WatchAd = nullptr;
    VinylLoader* carVinyl = nullptr;  // the shown car's, looked up when the panel is shown
    std::int32_t Chosen = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Shows decal `index` on the car (0 = none) for the player to look at.
    void Choose(std::int32_t index);
    void Buy();
    bool Owns(std::int32_t index) const;
    void Describe(Describer& d) override;

  private:
    std::int32_t Car() const;
    void ShowPrice();
};

}  // namespace bd
