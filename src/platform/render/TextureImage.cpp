#include "platform/render/TextureImage.h"

#include <algorithm>
#include <cmath>

namespace bd {
namespace {

std::uint8_t ToByte(float v) {
    float c = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

}  // namespace

TextureImage::TextureImage(int width, int height, glm::vec4 fill)
    : width_(std::clamp(width, 1, kMaxSize)), height_(std::clamp(height, 1, kMaxSize)) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    Fill(fill);
}

void TextureImage::SetPixel(int x, int y, glm::vec4 colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    for (int i = 0; i < 4; ++i) p[i] = ToByte(colour[i]);
}

glm::vec4 TextureImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void TextureImage::Fill(glm::vec4 colour) {
    std::uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = ToByte(colour[i]);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(bytes, bytes + 4, &pixels_[i]);
}

}  // namespace bd
