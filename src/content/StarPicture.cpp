/*
 * Draws the star once into a 64 by 64 image, taking each pixel's alpha from how much of the pixel
 * the outline covers. Corners gives the outline, Inside tests sample points against it, and
 * StarPicture counts the hits.
 */
#include "content/StarPicture.h"

#include <array>
#include <cmath>

namespace bd {
namespace {

constexpr int kSize = 64;
constexpr int kSamples = 4;      // per pixel and axis
constexpr float kInner = 0.40f;  // inner corners' distance from the centre, of the outer's

// The star's ten corners, point up, in a unit square.
std::array<glm::vec2, 10> Corners() {
    std::array<glm::vec2, 10> c{};
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from straight up, outer and inner corners in turn. Corner 0 lands at
        // (0.5, 0.04); the sine is subtracted because y grows downwards.
        const float angle = 3.14159265f * (0.5f + 0.2f * static_cast<float>(i));
        const float r = (i % 2 ? kInner : 1.f) * 0.48f;
        c[static_cast<std::size_t>(i)] = {0.5f + r * std::cos(angle), 0.52f - r * std::sin(angle)};
    }
    return c;
}

// Even-odd crossing test against the outline.
bool Inside(const std::array<glm::vec2, 10>& poly, glm::vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        // The first half also keeps the division from meeting a level edge, where b.y - a.y is
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

}  // namespace

std::shared_ptr<TextureImage> StarPicture() {
    auto picture = std::make_shared<TextureImage>(kSize, kSize, glm::vec4(1.f, 1.f, 1.f, 0.f));
    const auto poly = Corners();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const glm::vec2 p{(x + (sx + 0.5f) / kSamples) / kSize,
                                      (y + (sy + 0.5f) / kSamples) / kSize};
                    hits += Inside(poly, p);
                }
            // With 16 samples, 4 hits give an alpha of 0.25. The colour stays white even at alpha
            // 0.
            const float cover = static_cast<float>(hits) / (kSamples * kSamples);
            picture->SetPixel(x, y, {1.f, 1.f, 1.f, cover});
        }
    picture->Apply();
    return picture;
}

}  // namespace bd
