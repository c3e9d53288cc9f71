#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/render/TextureImage.h"

namespace bd {

// The hue bar's picture: a 1 x 128 strip of full hues, hue 0 at the bottom and 1 at the top,
// put into the image on its own object when the scene starts.
class RainbowGenerator : public Component {
    BD_COMPONENT(RainbowGenerator)
  public:
    static constexpr int kHeight = 128;

    void Awake() override;
    // The strip itself, rows from the top as textures keep them.
    static std::shared_ptr<TextureImage> MakeStrip();
};

}  // namespace bd
