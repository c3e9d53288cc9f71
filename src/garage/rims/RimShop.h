#pragma once

#include <cstdint>
#include <vector>

#include "garage/rims/RimsSizeSwitcher.h"
#include "platform/Component.h"

namespace bd {

class Button;
class GameObject;
class MoneyCounter;
class Slider;
class Text;

// The rims panel: steps the shown car through rim types and sizes, shows the price of the
// pending change against what the car has bought, and sells it after a confirmation. While it
// is shown it owns the presses of its arrow and confirm buttons; hiding it lets them go.
class RimShop : public Component {
    BD_COMPONENT(RimShop)
  public:
    MoneyCounter* money = nullptr;
    RimsSizeSwitcher* rimAndSizeSwitch = nullptr;
    std::int32_t TotalMoneyCount = 0;
    std::vector<std::int32_t> priceForRim;
    Slider* sliderForSize = nullptr;
    Slider* sliderForRims = nullptr;
    std::int32_t priceForSizeChange = 0;
    Text* CurrentPrice = nullptr;
    Button* Accept = nullptr;
    GameObject* WatchAd = nullptr;
    Button* MakeLargerButt = nullptr;
    Button* MakeSmallerButt = nullptr;
    Button* ChangeRimUp = nullptr;
    Button* ChangeRimDown = nullptr;
    Button* FinalAccept = nullptr;
    GameObject* PanelAfterApply = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void ApplyChanges(bool IsApply);
    void CheckChanges();
    void UpdateMoneyText();
    void ChangeSliderSizeValue(dir d);
    void ChangeSliderRimValue(dir d);
    // Closes the confirmation without buying.
    void CancelPurchase();
    bool armed() const { return armed_; }
    void Describe(Describer& d) override;

  private:
    void Purchase();
    std::int32_t StoredSize() const;
    std::int32_t StoredRim() const;
    bool armed_ = false;
};

}  // namespace bd
