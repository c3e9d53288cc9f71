/*
 * Draws the on-screen controls as maths rather than images. Each public function wraps its drawing
 * in a function from a point to a colour and hands it to Paint, which samples it over the whole
 * square and returns the finished texture. Shapes know nothing of pixels, so one formula serves
 * every size, and nothing is kept between calls.
 */
#include "content/ControlPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bd {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSamples = 2;  // per axis and pixel, for smooth edges

// A shape: the colour at a point of the square [-1, 1] x [-1, 1] (y down), alpha 0 outside.
using Shape = std::function<glm::vec4(glm::vec2)>;

// Calls the shape four times a pixel, at the centres of a 2 by 2 grid. At size 100 the first
// sample of pixel 0 lies at (0 + 0.25) / 100 * 2 - 1 = -0.995.
std::shared_ptr<TextureImage> Paint(int size, const Shape& shape) {
    auto picture = std::make_shared<TextureImage>(size, size, glm::vec4(0.f));
    const int n = picture->width();
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            glm::vec4 sum(0.f);
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    glm::vec2 p((px + (sx + 0.5f) / kSamples) / n * 2.f - 1.f,
                                (py + (sy + 0.5f) / kSamples) / n * 2.f - 1.f);
                    glm::vec4 c = shape(p);
                    // Two white and two clear samples give white at alpha 0.5; a plain average of
                    // the colours would leave a grey fringe.
                    sum += glm::vec4(glm::vec3(c) * c.a, c.a);  // premultiplied, then averaged
                }
            sum /= static_cast<float>(kSamples * kSamples);
            // Undoes the premultiplying; a wholly clear pixel has no alpha to divide by.
            glm::vec3 colour = sum.a > 0.f ? glm::vec3(sum) / sum.a : glm::vec3(0.f);
            picture->SetPixel(px, py, glm::vec4(colour, sum.a));
        }
    picture->Apply();
    return picture;
}

// Distance from p to the segment a-b.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    // The ends must differ, or the division below is by zero. Clamping t rounds off both ends of
    // the line.
    glm::vec2 ab = b - a;
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

}  // namespace

std::shared_ptr<TextureImage> SteeringWheelPicture(int size) {
    const glm::vec4 rim{0.16f, 0.17f, 0.20f, 1.f}, rimLight{0.42f, 0.44f, 0.50f, 1.f};
    const glm::vec4 spoke{0.30f, 0.32f, 0.36f, 1.f}, hub{0.22f, 0.23f, 0.27f, 1.f};
    const glm::vec4 mark{0.90f, 0.16f, 0.12f, 1.f};
    return Paint(size, [=](glm::vec2 p) {
        float r = glm::length(p);
        float a = std::atan2(p.y, p.x);  // -pi/2 is the top of the picture
        // The rim is tested first, so it covers the spoke ends, which reach 0.8, just past its
        // inner edge at 0.78.
        if (r > 0.78f && r < 0.98f) {
            if (std::fabs(a + kPi / 2.f) < 0.16f) return mark;
            return glm::mix(rim, rimLight,
                            std::clamp((0.98f - r) / 0.2f * (p.y < 0 ? 1.f : 0.4f), 0.f, 1.f));
        }
        // Tested before the spokes, so the hub hides where they meet.
        if (r < 0.26f) return r < 0.18f ? glm::mix(hub, rimLight, 0.35f) : hub;
        for (glm::vec2 end : {glm::vec2(-0.8f, 0.f), glm::vec2(0.8f, 0.f), glm::vec2(0.f, 0.8f)})
            if (ToSegment(p, glm::vec2(0.f), end) < 0.09f) return spoke;
        return glm::vec4(0.f);
    });
}

std::shared_ptr<TextureImage> ArrowPicture(int size, bool right) {
    return Paint(size, [right](glm::vec2 p) {
        // Mirroring x lets one right-pointing triangle serve both directions.
        float x = right ? p.x : -p.x;
        // A triangle with its tip at x 0.6 and its base at x -0.45, 1.2 high.
        bool inside = x > -0.45f && x < 0.6f && std::fabs(p.y) < (0.6f - x) * (0.6f / 1.05f);
        return inside ? glm::vec4(1.f) : glm::vec4(0.f);
    });
}

std::shared_ptr<TextureImage> LampPicture(int size, glm::vec4 colour) {
    return Paint(size, [colour](glm::vec2 p) {
        float r = glm::length(p);
        if (r > 0.95f) return glm::vec4(0.f);
        // The centre goes 55% of the way to white, fading to about 3% at the edge.
        glm::vec3 lit = glm::mix(glm::vec3(colour), glm::vec3(1.f), 0.55f * (1.f - r));
        return glm::vec4(lit, colour.a);
    });
}

}  // namespace bd
