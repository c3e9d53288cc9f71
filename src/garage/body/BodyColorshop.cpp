/*
 * Sells preset body colours for the car in the scene. Enabling finds the car and builds a button
 * for each preset; pressing one shows the colour unpaid. ApplyChanges then either puts the saved
 * colour back or goes through ShopConfirm to Purchase, which charges and has the car store what it
 * is showing. Disabling removes the buttons and disarms the confirmation.
 */
#include "garage/body/BodyColorshop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "garage/ShopConfirm.h"
#include "garage/body/BodyColorSwitch.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"

namespace bd {

void BodyColorshop::OnEnable() {
    // Looked up at each opening, because the car chooser destroys and recreates the car on the
    // stand.
    carBody = scene().FindObjectOfType<BodyColorSwitch>();
    BuildButtons();
}

void BodyColorshop::BuildButtons() {
    if (!ButtonTemplate || !Content) return;
    const UiRect first = ButtonTemplate->rect;
    // Rows from the template's place, as many across as fit the content's width.
    const float gap = 10.f;
    const Widget* area = Content->GetComponent<Widget>();
    // Without a Widget on the content, four template widths are assumed; at a width of 100 that
    // gives 410 / 110 = 3.7, so three across.
    const float width = area ? area->rect.w : first.w * 4;
    // Rectangles come from fields: a size that is no number, or none, fits one across.
    const float fit = (width + gap) / (first.w + gap);
    // Checked before the cast, which is undefined for NaN or infinity; the lower bound of 1 keeps
    // the divisions below from dividing by zero.
    const int across = std::isfinite(fit) ? static_cast<int>(std::clamp(fit, 1.f, 1000.f)) : 1;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        GameObject* o = scene().CreateObject("PresetButton" + std::to_string(i), Content);
        auto* b = o->AddComponent<Button>();
        b->rect = first;
        // With four across, preset 5 lands in column 1 of row 1, both counted from 0.
        b->rect.x += static_cast<float>(static_cast<int>(i) % across) * (first.w + gap);
        b->rect.y += static_cast<float>(static_cast<int>(i) / across) * (first.h + gap);
        b->fontSize = ButtonTemplate->fontSize;
        b->color = colors[i];
        const glm::vec4 preset = colors[i];
        b->AddListener([this, preset] {
            if (carBody) carBody->SwithcColor(preset.r, preset.g, preset.b);
            if (Price) Price->text = std::to_string(ChangePrice);
        });
        buttons.push_back(b);
    }
}

void BodyColorshop::OnDisable() {
    carBody = nullptr;
    // OnEnable builds a full set again, so buttons left here would double up.
    for (Button* b : buttons) {
        b->RemoveAllListeners();
        scene().Destroy(&b->gameObject());
    }
    buttons.clear();
    ShopConfirm::Close(FinalAccept, armed_);
}

void BodyColorshop::ApplyChanges(bool IsApply) {
    if (!IsApply) {
        if (carBody) carBody->Decline();
        return;
    }
    // Ask's answer is not needed, as it has already shown either the confirmation or the WatchAd
    // panel.
    ShopConfirm::Ask(money, ChangePrice, WatchAd, FinalAccept, armed_, [this] { Purchase(); });
}

void BodyColorshop::Purchase() {
    ShopConfirm::Finish(money, ChangePrice, WatchAd, FinalAccept, armed_, *this, PanelAfterApply,
                        [this] {
                            // Stores the colour now on the car, so the preset pressed last is the
                            // one bought.
                            if (carBody) carBody->Apply();
                        });
}

void BodyColorshop::CancelPurchase() { ShopConfirm::Close(FinalAccept, armed_); }

void BodyColorshop::Describe(Describer& d) {
    d.Field("carBody", carBody);
    d.Field("ChangePrice", ChangePrice);
    d.Field("money", money);
    d.Field("Price", Price);
    d.Field("Content", Content);
    d.Field("WatchAd", WatchAd);
    d.Field("ButtonTemplate", ButtonTemplate);
    d.Field("buttons", buttons);
    d.Property("colors", [this] { return Value(static_cast<std::int64_t>(colors.size())); });
    d.Field("FinalAccept", FinalAccept);
    d.Field("PanelAfterApply", PanelAfterApply);
    d.Op("ApplyChanges", [this](bool apply) { ApplyChanges(apply); });
    d.Op("CancelPurchase", [this] { CancelPurchase(); });
}

}  // namespace bd
