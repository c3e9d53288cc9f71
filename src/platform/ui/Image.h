#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace bd {

// A coloured rectangle, optionally a named picture, drawn filled up to fillAmount (0 to 1)
// from the left when `filled` is set.
class Image : public Widget {
    BD_COMPONENT(Image)
public:
    std::string sprite;
    bool filled = false;
    float fillAmount = 1.f;
    void SetFill(float f);
    void Describe(Describer& d) override;
};

}  // namespace bd
