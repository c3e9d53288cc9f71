#pragma once

#include <memory>
#include <string>

#include "platform/render/TextureImage.h"
#include "platform/ui/Widget.h"

namespace bd {

// A coloured rectangle, or a picture stretched over the rectangle and tinted by the colour,
// drawn filled up to fillAmount (0 to 1) from the left when `filled` is set. `sprite` names
// the picture for the scene's bookkeeping; `texture` holds its pixels. `angle` turns the
// whole image about its centre, in degrees clockwise on the screen (an on-screen wheel).
// A named picture that an Image can show.
struct Sprite {
    std::string name;
    std::shared_ptr<TextureImage> texture;
};

class Image : public Widget {
    BD_COMPONENT(Image)
  public:
    std::string sprite;
    std::shared_ptr<TextureImage> texture;
    bool filled = false;
    float fillAmount = 1.f;
    float angle = 0.f;
    // A picture of this object template (a car on a shop tile), drawn by a front-end that can;
    // the colour shows until then, and in headless runs.
    std::string templatePicture;
    void SetFill(float f);
    void ShowSprite(const Sprite& s) {
        sprite = s.name;
        texture = s.texture;
    }
    // The drawn share of the width: fillAmount clamped to 0..1 when filled (NaN draws
    // nothing), else all of it.
    float DrawnWidth() const;
    void Describe(Describer& d) override;
};

}  // namespace bd
