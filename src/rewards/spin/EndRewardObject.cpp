/*
 * Fills a tile's prize card and animates it by resizing its widgets. PlayAnim shows the card,
 * remembers the widgets' rest layout and starts Celebrate, which rescales the card frame by frame
 * and then calls AnimEndCoin to restore it, unlock the wheel and hide it. The scaling works from
 * the remembered layout, so that layout has to be taken while the widgets still have their normal
 * sizes.
 */
#include "rewards/spin/EndRewardObject.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/spin/Easing.h"
#include "rewards/spin/SpinManager.h"

namespace bd {

void EndRewardObject::AssignValues(glm::vec4 colour, const Sprite& image, float value) {
    if (bgSpriteRend) bgSpriteRend->color = colour;
    if (iconSpriteRend) iconSpriteRend->ShowSprite(image);
    if (iconSpriteRend1) iconSpriteRend1->ShowSprite(image);
    const std::string text = FormatShortest(value);
    if (quantText) quantText->text = text;
    if (quantText1) quantText1->text = text;
}

void EndRewardObject::PlayAnim(const std::string& name) {
    SetActive(true);
    // A celebration still running would reach AnimEndCoin and hide the card in the middle of the
    // new one.
    StopAllRoutines();
    // rest_[0] stands for bgSpriteRend1; once it is set the layout is kept, so sizes changed by a
    // celebration are not taken for rest sizes.
    if (!rest_[0].widget) RememberRestLayout();
    _anim = name;
    // A name without a celebration behind it still ends, or the wheel would stay locked.
    const bool prize = name == "prizeReward";
    const double seconds = name == "coinReward" ? kCoinRewardSeconds
                           : prize              ? kPrizeRewardSeconds
                                                : 0.0;
    StartRoutine("Celebrate", Celebrate(seconds, prize));
}

void EndRewardObject::SetActive(bool state) { gameObject().SetActive(state); }

void EndRewardObject::AnimEndCoin() {
    // The card goes back to full size and its own glow colour here, because a celebration can stop
    // at any point of its breathing or flashing.
    if (rest_[0].widget) ScaleCard(1.f);
    if (bgSpriteRend1) bgSpriteRend1->color = glowColour_;
    _anim.clear();
    if (SpinManager* manager = SpinManager::Instance(scene())) manager->ResetSpin();
    SetActive(false);
}

Routine EndRewardObject::Celebrate(double seconds, bool prize) {
    const double popIn = 0.4;
    for (double t = 0; t < seconds; t += time().deltaTime) {
        // The card springs up to its size, then breathes; a prize also flashes its glow.
        const float grow = Evaluate(Easing::OutBack, static_cast<float>(t / popIn));
        const float breathe = 1.f + 0.04f * std::sin(static_cast<float>(t) * 9.f);
        ScaleCard((0.4f + 0.6f * grow) * (t > popIn ? breathe : 1.f));
        if (prize && bgSpriteRend1) {
            // flash runs from 0 to 1, so the glow's alpha swings between half and all of its own
            // value.
            const float flash = 0.5f + 0.5f * std::sin(static_cast<float>(t) * 12.f);
            bgSpriteRend1->color = glowColour_ * glm::vec4(1.f, 1.f, 1.f, 0.5f + 0.5f * flash);
        }
        co_await NextFrame{};
    }
    AnimEndCoin();
}

void EndRewardObject::RememberRestLayout() {
    // The order matters: ScaleCard takes the first widget that is set as the centre for the rest.
    Widget* widgets[] = {bgSpriteRend1,   bgSpriteRend, iconSpriteRend,
                         iconSpriteRend1, quantText,    quantText1};
    for (std::size_t i = 0; i < rest_.size(); ++i) {
        Widget* w = widgets[i];
        // The cast gives null for a missing widget as well as for one that is not a text, and the
        // font size is then stored as 0.
        const auto* text = dynamic_cast<Text*>(w);
        rest_[i] = {w, w ? w->rect : UiRect{}, text ? text->fontSize : 0.f};
    }
    if (bgSpriteRend1) glowColour_ = bgSpriteRend1->color;
}

void EndRewardObject::ScaleCard(float scale) {
    // The first remembered widget with a rectangle is the card that the others sit on.
    const Rest* card = nullptr;
    for (const Rest& r : rest_)
        if (r.widget && !card) card = &r;
    if (!card) return;
    const float cx = card->rect.x, cy = card->rect.y;
    for (const Rest& r : rest_) {
        if (!r.widget) continue;
        UiRect rect = r.rect;
        // With the card at x = 100, a widget resting at 120 moves to 110 at scale 0.5, so the gaps
        // shrink along with the sizes.
        rect.x = cx + (rect.x - cx) * scale;
        rect.y = cy + (rect.y - cy) * scale;
        rect.w *= scale;
        rect.h *= scale;
        r.widget->rect = rect;
        if (auto* text = dynamic_cast<Text*>(r.widget)) text->fontSize = r.fontSize * scale;
    }
}

void EndRewardObject::Describe(Describer& d) {
    d.Field("_anim", _anim);
    d.Field("bgSpriteRend", bgSpriteRend);
    d.Field("iconSpriteRend", iconSpriteRend);
    d.Field("quantText", quantText);
    d.Field("quantText1", quantText1);
    d.Field("bgSpriteRend1", bgSpriteRend1);
    d.Field("iconSpriteRend1", iconSpriteRend1);
    d.Op("AnimEndCoin", [this] { AnimEndCoin(); });
}

}  // namespace bd
