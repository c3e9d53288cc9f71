#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace bd {

class Image;
class Text;

// The reward display of one tile: a card with the prize that plays a short celebration when the
// tile is won. The celebration ("coinReward" for money, "prizeReward" for the rest) ends by
// calling AnimEndCoin, which gives the wheel back to the player.
class EndRewardObject : public Component {
    BD_COMPONENT(EndRewardObject)
  public:
    std::string _anim;  // the celebration playing, empty when none
    Image* bgSpriteRend = nullptr;
    Image* iconSpriteRend = nullptr;
    Text* quantText = nullptr;
    Text* quantText1 = nullptr;
    Image* bgSpriteRend1 = nullptr;
    Image* iconSpriteRend1 = nullptr;

    void AssignValues(glm::vec4 colour, const Sprite& image, float value);
    // Shows the display and plays the celebration of that name.
    void PlayAnim(const std::string& name);
    void SetActive(bool state);
    void AnimEndCoin();

    // How long each celebration lasts.
    static constexpr double kCoinRewardSeconds = 1.6;
    static constexpr double kPrizeRewardSeconds = 2.2;

    void Describe(Describer& d) override;

  private:
    Routine Celebrate(double seconds, bool prize);
    // Grows or shrinks the card's widgets about the card's centre, from their rest sizes.
    void ScaleCard(float scale);
    void RememberRestLayout();

    struct Rest {
        Widget* widget;
        UiRect rect;
        float fontSize;
    };
    std::array<Rest, 6> rest_{};
    glm::vec4 glowColour_{1.f};
};

}  // namespace bd
