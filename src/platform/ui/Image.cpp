/*
 * Limits an image's fill to 0..1, both when it is set and when the drawn width is asked for.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace bd {

void Image::SetFill(float f) { fillAmount = std::isnan(f) ? 0.f : std::clamp(f, 0.f, 1.f); }

// Checks again because fillAmount is public and described as a field, so it can change without
// SetFill.
float Image::DrawnWidth() const {
    if (!filled) return 1.f;
    return std::isnan(fillAmount) ? 0.f : std::clamp(fillAmount, 0.f, 1.f);
}

void Image::Describe(Describer& d) {
    d.Field("templatePicture", templatePicture);
    Widget::Describe(d);
    d.Field("sprite", sprite);
    d.Field("fillAmount", fillAmount);
    d.Field("angle", angle);
    d.Field("r", color.r);
    d.Field("g", color.g);
    d.Field("b", color.b);
    d.Field("a", color.a);
}

}  // namespace bd
