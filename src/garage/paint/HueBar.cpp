/*
 * Turns the height of a press or drag on the bar into a value for the hue slider, and puts the
 * marker back at the slider's value in each LateUpdate. The marker reads the slider, not the
 * pointer, so it also follows hue changes made elsewhere.
 */
#include "garage/paint/HueBar.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/Slider.h"

namespace bd {

void HueBar::Awake() {
    auto* area = gameObject().GetComponent<PointerArea>();
    if (!area) return;
    auto follow = [this, area](glm::vec2 p) {
        const CanvasBox box = Resolve(area->rect);
        if (!Hue || !(box.height > 0)) return;
        // With a top of 100 and a height of 200, a pointer at y 150 gives 0.75. The clamp holds a
        // drag that leaves the bar at 0 or 1.
        Hue->SetValue(std::clamp((box.top + box.height - p.y) / box.height, 0.f, 1.f));
    };
    area->onPress.AddListener(follow);
    area->onDrag.AddListener(follow);
}

void HueBar::LateUpdate() {
    auto* area = gameObject().GetComponent<PointerArea>();
    if (!Marker || !Hue || !area) return;
    const UiRect& bar = area->rect;
    Marker->rect.anchor = bar.anchor;
    Marker->rect.x = bar.x;
    Marker->rect.y = bar.y + bar.h / 2 - Hue->Normalized() * bar.h;
}

void HueBar::Describe(Describer& d) {
    d.Field("Hue", Hue);
    d.Field("Marker", Marker);
}

}  // namespace bd
