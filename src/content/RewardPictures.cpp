/*
 * Paints small icons by evaluating a colour function at several points per pixel and averaging the
 * results into a texture. Paint walks the pixels, while each picture supplies a lambda that tests
 * its shapes front to back and returns at the first hit, so the order of the tests decides what
 * covers what. The public functions keep their textures in local statics, painted on the first
 * call and handed out by reference.
 */
#include "content/RewardPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <numbers>

namespace bd {
namespace {

constexpr int kSize = 64;
constexpr int kSamples = 2;  // per axis and pixel, for smooth edges

// A colour for a point of the square from (-1, -1) (top left) to (1, 1), or transparent.
using Shade = std::function<glm::vec4(glm::vec2)>;

std::shared_ptr<TextureImage> Paint(const Shade& shade) {
    auto image = std::make_shared<TextureImage>(kSize, kSize, glm::vec4(0.f));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            glm::vec4 sum(0.f);
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of the sub-cells: x = 0, sx = 0 gives 0.25 / 64 *
                    // 2 - 1 = -0.992, and x = 63, sx = 1 gives 0.992.
                    const glm::vec2 p((x + (sx + 0.5f) / kSamples) / kSize * 2.f - 1.f,
                                      (y + (sy + 0.5f) / kSamples) / kSize * 2.f - 1.f);
                    const glm::vec4 c = shade(p);
                    // Weighting by alpha keeps transparent samples from darkening an edge. With
                    // two of four samples opaque white, the average is 0.5 in all channels, and
                    // dividing by the alpha below brings back white at half opacity.
                    sum += glm::vec4(glm::vec3(c) * c.a, c.a);
                }
            sum /= static_cast<float>(kSamples * kSamples);
            // A pixel with no coverage has alpha 0 and must skip the division.
            const glm::vec3 rgb = sum.a > 0.f ? glm::vec3(sum) / sum.a : glm::vec3(0.f);
            image->SetPixel(x, y, glm::vec4(rgb, sum.a));
        }
    image->Apply();
    return image;
}

// Shrinks the box by the corner radius and accepts points within that radius of the rest. With
// round 0 only a distance of exactly 0 passes, which is the plain box with its edges.
bool InBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float round = 0.f) {
    const glm::vec2 d = glm::max(glm::abs(p - centre) - (half - round), glm::vec2(0.f));
    return glm::length(d) <= round;
}

bool InCircle(glm::vec2 p, glm::vec2 centre, float r) { return glm::length(p - centre) <= r; }

const glm::vec4 kClear(0.f);

// A triangle from the top edge down to its point at the bottom.
std::shared_ptr<TextureImage> Triangle(glm::vec4 colour) {
    return Paint([colour](glm::vec2 p) {
        // The half-width falls evenly from 0.85 at y = -0.8 through 0.425 at y = 0.05 to 0 at y =
        // 0.9.
        const float half = 0.85f * (0.9f - p.y) / 1.7f;
        return p.y >= -0.8f && p.y <= 0.9f && std::abs(p.x) <= half ? colour : kClear;
    });
}

}  // namespace

const std::shared_ptr<TextureImage>& CoinPicture() {
    static const std::shared_ptr<TextureImage> picture = Paint([](glm::vec2 p) {
        const float r = glm::length(p);
        if (r > 0.9f) return kClear;
        if (r > 0.74f) return glm::vec4(0.80f, 0.52f, 0.08f, 1.f);
        // An upright bar and two crossing strokes stamped into the face.
        if (InBox(p, {0.f, 0.f}, {0.07f, 0.52f}) || InBox(p, {0.f, -0.2f}, {0.28f, 0.07f}, 0.06f) ||
            InBox(p, {0.f, 0.2f}, {0.28f, 0.07f}, 0.06f))
            return glm::vec4(0.86f, 0.58f, 0.10f, 1.f);
        return glm::vec4(1.f, 0.82f, 0.24f, 1.f);
    });
    return picture;
}

const std::shared_ptr<TextureImage>& TicketPicture() {
    static const std::shared_ptr<TextureImage> picture = Paint([](glm::vec2 p) {
        if (!InBox(p, {0.f, 0.f}, {0.92f, 0.58f}, 0.12f)) return kClear;
        // Round notches in both ends, a torn-off stub on the left.
        if (InCircle(p, {-0.92f, 0.f}, 0.18f) || InCircle(p, {0.92f, 0.f}, 0.18f)) return kClear;
        // Dashes 0.1 long repeat every 0.2. Adding 2 keeps the operand positive for y down to -1,
        // since fmod takes the sign of its first argument.
        if (std::abs(p.x + 0.45f) < 0.03f && std::fmod(p.y + 2.f, 0.2f) < 0.1f)
            return glm::vec4(1.f, 0.9f, 0.9f, 1.f);
        if (InBox(p, {0.25f, 0.f}, {0.38f, 0.3f}, 0.08f)) return glm::vec4(1.f, 0.86f, 0.36f, 1.f);
        return glm::vec4(0.90f, 0.28f, 0.38f, 1.f);
    });
    return picture;
}

const std::shared_ptr<TextureImage>& CarPicture() {
    static const std::shared_ptr<TextureImage> picture = Paint([](glm::vec2 p) {
        // The wheels come before the body so that they cover it, and the hub before the larger
        // tyre circle that contains it.
        for (float wx : {-0.5f, 0.52f}) {
            if (InCircle(p, {wx, 0.32f}, 0.1f)) return glm::vec4(0.75f, 0.77f, 0.8f, 1.f);
            if (InCircle(p, {wx, 0.32f}, 0.24f)) return glm::vec4(0.08f, 0.08f, 0.1f, 1.f);
        }
        const glm::vec4 body(0.20f, 0.55f, 0.95f, 1.f);
        if (InBox(p, {0.f, 0.12f}, {0.92f, 0.2f}, 0.12f)) return body;
        // The cabin leans back towards the rear.
        if (p.y > -0.36f && p.y <= -0.06f) {
            // k runs from 0 at the roof to 1 at the cabin's foot, widening it from -0.42..0.30 to
            // -0.60..0.50. The foot at y = -0.06 reaches just below the body's top edge at -0.08,
            // so no gap shows.
            const float k = (p.y + 0.36f) / 0.3f;
            const float left = -0.42f - 0.18f * k, right = 0.3f + 0.2f * k;
            if (p.x >= left && p.x <= right) {
                const bool glass = p.y > -0.3f && p.y < -0.1f && p.x > left + 0.08f &&
                                   p.x < right - 0.08f && std::abs(p.x + 0.02f) > 0.04f;
                return glass ? glm::vec4(0.75f, 0.9f, 1.f, 1.f) : body;
            }
        }
        return kClear;
    });
    return picture;
}

const std::shared_ptr<TextureImage>& RimPicture() {
    static const std::shared_ptr<TextureImage> picture = Paint([](glm::vec2 p) {
        const float r = glm::length(p);
        if (r > 0.94f) return kClear;
        if (r > 0.72f) return glm::vec4(0.1f, 0.1f, 0.12f, 1.f);
        if (r > 0.64f || r < 0.16f) return glm::vec4(0.82f, 0.84f, 0.88f, 1.f);
        // Five spokes between dark openings.
        const float a = std::atan2(p.y, p.x) / (2.f * std::numbers::pi_v<float>)*5.f;
        // a runs from -2.5 to 2.5 around the circle, and floor brings negative values into 0..1 as
        // well: -0.3 becomes 0.7. Both ends give 0.5, so the spoke on the seam is whole.
        const float frac = a - std::floor(a);
        return std::abs(frac - 0.5f) < 0.18f ? glm::vec4(0.72f, 0.74f, 0.78f, 1.f)
                                             : glm::vec4(0.2f, 0.21f, 0.24f, 1.f);
    });
    return picture;
}

// The first call paints both triangles, whichever one it returns.
const std::shared_ptr<TextureImage>& PointerPicture(bool touching) {
    static const std::shared_ptr<TextureImage> rest = Triangle({0.92f, 0.94f, 0.98f, 1.f});
    static const std::shared_ptr<TextureImage> hit = Triangle({1.f, 0.78f, 0.1f, 1.f});
    return touching ? hit : rest;
}

}  // namespace bd
