#include "platform/ui/Widget.h"

namespace bd {

CanvasBox Resolve(const UiRect& r) {
    int a = static_cast<int>(r.anchor);
    float ax = (a % 3) * 0.5f * kCanvasWidth;
    float ay = (a / 3) * 0.5f * kCanvasHeight;
    return {ax + r.x - r.w / 2, ay + r.y - r.h / 2, r.w, r.h};
}

void Widget::Describe(Describer& d) {
    d.Field("x", rect.x);
    d.Field("y", rect.y);
    d.Field("width", rect.w);
    d.Field("height", rect.h);
}

}  // namespace bd
