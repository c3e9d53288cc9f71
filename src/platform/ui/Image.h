#pragma once

#include <memory>
#include <string>

#include "platform/render/TextureImage.h"
#include "platform/ui/Widget.h"

namespace bd {

// A coloured rectangle, or a picture stretched over the rectangle and tinted by the colour,
// drawn filled up to fillAmount (0 to 1) from the left when `filled` is set. `sprite` names
// the picture for the scene's bookkeeping; `texture` holds its pixels.
class Image : public Widget {
    BD_COMPONENT(Image)
  public:
    std::string sprite;
    std::shared_ptr<TextureImage> texture;
    bool filled = false;
    float fillAmount = 1.f;
    void SetFill(float f);
    // The drawn share of the width: fillAmount clamped to 0..1 when filled (NaN draws
    // nothing), else all of it.
    float DrawnWidth() const;
    void Describe(Describer& d) override;
};

}  // namespace bd
