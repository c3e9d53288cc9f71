/*
 * Works out where an open drop-down's rows lie and which one a point falls on; OptionAt takes its
 * box from OptionListBox, so the two agree on where the list is.
 */
#include "platform/desktop/ui/WidgetHit.h"

#include <cmath>

#include "platform/ui/Dropdown.h"

namespace bd::ui {

CanvasBox OptionListBox(const Dropdown& d) {
    CanvasBox box = Resolve(d.rect);
    float height = box.height * static_cast<float>(d.options.size());
    float top = box.top + box.height;
    // When the list fits neither below nor above, it stays below.
    if (top + height > kCanvasHeight && box.top - height >= 0.f) top = box.top - height;
    return {box.left, top, box.width, height};
}

int OptionAt(const Dropdown& d, glm::vec2 canvas) {
    CanvasBox list = OptionListBox(d);
    if (d.options.empty() || d.rect.h <= 0.f || !list.Contains(canvas.x, canvas.y)) return -1;
    int row = static_cast<int>(std::floor((canvas.y - list.top) / d.rect.h));
    return row >= 0 && row < static_cast<int>(d.options.size()) ? row : -1;
}

}  // namespace bd::ui
