/*
 * Holds the prize of one tile, fills its widgets and keeps them in line with the moving strip.
 * SpinManager creates the tile, sets its manager and calls SetValues; from then on LateUpdate asks
 * PlaceOf where to draw it. A touch by the pointer stores the tile as currentReward, which
 * RewardPlayer pays when the spin ends.
 */
#include "rewards/spin/SpinPart.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/spin/EndRewardObject.h"
#include "rewards/spin/SpinManager.h"
#include "rewards/spin/SpinPointer.h"

namespace bd {

void SpinPart::SetRewardC(std::int32_t amount) {
    // The amount is kept even when the tile has no text to show it.
    amount_ = amount;
    if (valueText) valueText->text = std::to_string(amount);
}

void SpinPart::SetValues(const RewardItem& item, float position) {
    if (endRewardObj) endRewardObj->SetActive(false);
    if (spRend) spRend->color = item.itemBgColor;
    const Sprite icon = item.rewardSp(scene());
    if (iconSpRend) iconSpRend->ShowSprite(icon);
    SetType_Count(item);
    SetPosition(position);
    if (endRewardObj)
        endRewardObj->AssignValues(item.itemBgColor, icon, static_cast<float>(item.amountOrID));
}

void SpinPart::SetType_Count(const RewardItem& item) {
    rewardType = item.rewardType;
    SetRewardC(item.amountOrID);
    // Without a manager the caption keeps its old text, so the manager has to be set first.
    if (captionText && manager) captionText->text = manager->CaptionOf(rewardType);
}

void SpinPart::SetPosition(float x) { gameObject().transform.position = {x, 0.f, 0.f}; }

void SpinPart::LateUpdate() {
    if (!manager) return;
    const SpinManager::TilePlace place = manager->PlaceOf(*this);
    if (spRend) {
        // The background is narrowed to its visible part, so a tile at the window's edge looks cut
        // off there.
        spRend->SetEnabled(place.visibleWidth > 0.f);
        spRend->rect.x = place.visibleCentre;
        spRend->rect.w = place.visibleWidth;
    }
    // The icon and the texts show only while the tile's middle is inside the window.
    Widget* middle[] = {iconSpRend, valueText, captionText};
    for (Widget* w : middle) {
        if (!w) continue;
        // These widgets are moved but not narrowed, so near the edge they would stick out of the
        // window if they stayed on.
        w->rect.x = place.centre;
        w->SetEnabled(place.middleInside);
    }
}

void SpinPart::OnTriggerEnter2D(GameObject& other) {
    // Other objects are ignored, and each new touch replaces the one before, so the last tile
    // touched counts.
    if (manager && other.GetComponent<SpinPointer>()) manager->currentReward = this;
}

void SpinPart::Describe(Describer& d) {
    d.Field("spRend", spRend);
    d.Field("iconSpRend", iconSpRend);
    d.Field("valueText", valueText);
    d.Field("captionText", captionText);
    d.Field("endRewardObj", endRewardObj);
    d.Field("rewardType", rewardType);
    d.Property("rewardC", [this] { return Value(static_cast<std::int64_t>(amount_)); });
}

}  // namespace bd
