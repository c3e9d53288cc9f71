/*
 * Builds a one-pixel-wide strip of hues at full saturation and value, and sets it as the texture
 * of its object's image.
 */
#include "garage/paint/RainbowGenerator.h"

#include "garage/paint/ColorMath.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace bd {

std::shared_ptr<TextureImage> RainbowGenerator::MakeStrip() {
    auto strip = std::make_shared<TextureImage>(1, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // Dividing by kHeight - 1 makes the last step reach exactly 1: y 127 gives hue 1 and lands
        // in row 0, the top.
        const float h = static_cast<float>(y) / static_cast<float>(kHeight - 1);
        strip->SetPixel(0, kHeight - 1 - y, glm::vec4(paint::HsvToRgb(h, 1, 1), 1));
    }
    strip->Apply();
    return strip;
}

void RainbowGenerator::Awake() {
    if (auto* image = gameObject().GetComponent<Image>()) image->texture = MakeStrip();
}

}  // namespace bd
