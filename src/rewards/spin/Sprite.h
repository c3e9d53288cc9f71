#pragma once

#include <memory>
#include <string>

#include "platform/render/TextureImage.h"
#include "platform/ui/Image.h"

namespace bd {

// A named picture that image widgets can show.
struct Sprite {
    std::string name;
    std::shared_ptr<TextureImage> texture;
};

inline void SetSprite(Image* image, const Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite.name;
    image->texture = sprite.texture;
}

}  // namespace bd
