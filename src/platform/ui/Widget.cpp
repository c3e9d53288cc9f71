/*
 * Turns layout rectangles into canvas boxes and screen pixels into canvas points, so the two can
 * be compared.
 */
#include "platform/ui/Widget.h"

#include <algorithm>

namespace bd {

CanvasBox Resolve(const UiRect& r) {
    // Anchors are numbered row by row in threes, so the enum's order matters: BottomRight is 8,
    // column 2 and row 2, which gives (1280, 720).
    int a = static_cast<int>(r.anchor);
    float ax = (a % 3) * 0.5f * kCanvasWidth;
    float ay = (a / 3) * 0.5f * kCanvasHeight;
    return {ax + r.x - r.w / 2, ay + r.y - r.h / 2, r.w, r.h};
}

CanvasFit FitCanvas(glm::ivec2 screenSize) {
    // At least one pixel each way, so the scale is never 0 when ScreenToCanvas divides by it.
    glm::vec2 size(std::max(screenSize.x, 1), std::max(screenSize.y, 1));
    CanvasFit f;
    // The smaller ratio fits both ways: 1920 x 1200 gives scale 1.5 and offset (0, 60).
    f.scale = std::min(size.x / kCanvasWidth, size.y / kCanvasHeight);
    f.offset = (size - glm::vec2(kCanvasWidth, kCanvasHeight) * f.scale) * 0.5f;
    return f;
}

glm::vec2 ScreenToCanvas(glm::vec2 pixel, glm::ivec2 screenSize) {
    CanvasFit f = FitCanvas(screenSize);
    return (pixel - f.offset) / f.scale;
}

void Widget::Describe(Describer& d) {
    d.Field("x", rect.x);
    d.Field("y", rect.y);
    d.Field("width", rect.w);
    d.Field("height", rect.h);
}

}  // namespace bd
