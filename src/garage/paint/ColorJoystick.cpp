/*
 * Turns a pointer position into a colour and keeps the knob's widgets on that spot. OnDrag
 * converts canvas to palette units, moves the knob, then hands the colour to the picker, which may
 * call MoveTo itself when a colour comes from another widget.
 */
#include "garage/paint/ColorJoystick.h"

#include <algorithm>

#include "garage/paint/ColorMath.h"
#include "garage/paint/ColorPickers.h"
#include "garage/paint/ColorSlider.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerArea.h"

namespace bd {

void ColorJoystick::Awake() {
    // The knob takes the pointer itself where it reaches past the palette's edge.
    if (auto* area = gameObject().GetComponent<PointerArea>()) {
        area->onPress.AddListener([this](glm::vec2 p) { OnDrag(p); });
        area->onDrag.AddListener([this](glm::vec2 p) { OnDrag(p); });
    }
}

void ColorJoystick::OnDrag(glm::vec2 canvas) {
    if (!PaletteRect || !ColorPicker) return;
    const CanvasBox box = Resolve(PaletteRect->rect);
    // Both sizes are divisors below; the negated test also turns away NaN.
    if (!(box.width > 0 && box.height > 0)) return;
    // Canvas y grows downwards, brightness upwards. In a 200 by 200 box at left 100, top 50, the
    // pointer (150, 100) gives (50, 150): saturation 0.25, brightness 0.75.
    const glm::vec2 local{std::clamp(canvas.x - box.left, 0.f, box.width),
                          std::clamp(box.top + box.height - canvas.y, 0.f, box.height)};
    MoveTo(local);
    const float h = ColorPicker->H ? ColorPicker->H->value() : 0.f;
    const glm::vec3 rgb = paint::HsvToRgb(h, local.x / box.width, local.y / box.height);
    // The first flag is off because the knob has already been moved.
    ColorPicker->SetColor(glm::vec4(rgb, 1.f), false, true, true, true);
}

void ColorJoystick::MoveTo(glm::vec2 local) {
    local_ = local;
    if (!PaletteRect) return;
    const UiRect& palette = PaletteRect->rect;
    auto place = [&](Widget& w) {
        w.rect.anchor = palette.anchor;
        // The rect's x and y are the palette's centre, so half its size leads to the lower-left
        // corner.
        w.rect.x = palette.x - palette.w / 2 + local.x;
        w.rect.y = palette.y + palette.h / 2 - local.y;
    };
    // The knob is its object's widgets and those of its children (rim, ring, colour).
    std::vector<Widget*> knob;
    gameObject().GetComponentsInChildren(knob, true);
    for (Widget* w : knob) place(*w);
    if (Center && std::find(knob.begin(), knob.end(), Center) == knob.end()) place(*Center);
}

void ColorJoystick::Describe(Describer& d) {
    d.Field("Center", Center);
    d.Field("PaletteRect", PaletteRect);
    d.Field("ColorPicker", ColorPicker);
    d.Field("x", local_.x);
    d.Field("y", local_.y);
}

}  // namespace bd
