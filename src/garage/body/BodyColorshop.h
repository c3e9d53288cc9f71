#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

namespace bd {

class BodyColorSwitch;
class Button;
class GameObject;
class MoneyCounter;
class Text;

// The colour-preset panel. While shown it holds one button per preset, built from `colors`
// under `Content` after `ButtonTemplate`: a press shows the preset on the shown car, apply and a
// confirmation buy it at `ChangePrice`, decline brings the bought colour back. Hiding the panel
// destroys the buttons.
class BodyColorshop : public Component {
    BD_COMPONENT(BodyColorshop)
  public:
    BodyColorSwitch* carBody = nullptr;
    std::int32_t ChangePrice = 0;
    MoneyCounter* money = nullptr;
    Text* Price = nullptr;
    GameObject* Content = nullptr;
    GameObject* WatchAd = nullptr;
    Button* ButtonTemplate = nullptr;  // its size, font and place start the rows of buttons
    std::vector<Button*> buttons;
    std::vector<glm::vec4> colors;
    Button* FinalAccept = nullptr;
    GameObject* PanelAfterApply = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void ApplyChanges(bool IsApply);
    // Closes the confirmation without buying.
    void CancelPurchase();
    void Describe(Describer& d) override;

  private:
    void BuildButtons();
    void Purchase();
    bool armed_ = false;
};

}  // namespace bd
