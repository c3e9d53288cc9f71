/*
 * Draws the car decals as textures from shapes, which are functions telling whether a point (u, v)
 * is covered. Each picture function fills a DecalCanvas with one or more Draw calls, later shapes
 * covering earlier ones, and Finish copies the result into an image. VinylPicture picks the
 * function by decal number and keeps each picture after its first use, so later calls share it.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "content/Customisation.h"

namespace bd {
namespace {

// A decal picture is three squares of kSide pixels side by side: the car's +x side as seen (its
// front to the right), the -x side (front to the left) and the top seen from above (front to
// the right). A shape is drawn with (u, v) from 0 to 1: u from the car's back to
// its front, v upwards on the sides and across the car on the top.
constexpr int kSide = 256;
// Square 0 is the +x side, 1 the -x side and 2 the top; Draw relies on these numbers.
constexpr int kParts = 3;

using Shape = std::function<bool(float u, float v)>;

// A picture being drawn; each shape gets a dark rim so it reads on any paint.
class DecalCanvas {
  public:
    // Alpha 0 marks a pixel as not yet drawn, which the rim test in DrawPart depends on.
    DecalCanvas() : pixels_(static_cast<std::size_t>(kParts * kSide * kSide), glm::vec4(0.f)) {}

    enum Place { Sides, Top };

    // A shape on both sides follows the car (flames run from the front on each side); a
    // `readable` one (digits) is drawn as seen on both, so it never reads mirrored.
    void Draw(Place place, const Shape& shape, glm::vec4 colour, bool rim = true,
              bool readable = false) {
        if (place == Top) {
            DrawPart(2, shape, colour, rim, false);
            return;
        }
        DrawPart(0, shape, colour, rim, false);
        // The -x square has the front at its left, so u is turned round: a shape at u = 0.9 lands
        // near pixel 25. A readable shape is not turned, so it keeps its place on the car only if
        // centred on u = 0.5.
        DrawPart(1, shape, colour, rim, !readable);
    }

    // Lays the squares side by side; pixels_ itself holds them one after another.
    std::shared_ptr<const TextureImage> Finish() const {
        auto image = std::make_shared<TextureImage>(kParts * kSide, kSide, glm::vec4(0.f));
        for (int part = 0; part < kParts; ++part)
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    image->SetPixel(part * kSide + x, y, pixels_[Index(part, x, y)]);
        image->Apply();
        return image;
    }

  private:
    void DrawPart(int part, const Shape& shape, glm::vec4 colour, bool rim, bool frontLeft) {
        // The whole mask comes first because the rim looks at neighbours on every side, including
        // pixels the second pass has not reached.
        std::vector<std::uint8_t> mask(static_cast<std::size_t>(kSide * kSide));
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float across = (static_cast<float>(x) + 0.5f) / kSide;
                const float u = frontLeft ? 1.f - across : across;
                // Pixel centres are sampled, and v is flipped because image rows run downwards
                // while v runs up: row 0 has v of about 0.998.
                mask[y * kSide + x] = shape(u, 1.f - (static_cast<float>(y) + 0.5f) / kSide);
            }
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                glm::vec4& p = pixels_[Index(part, x, y)];
                // The shape replaces whatever is there, but its rim goes only on pixels still
                // clear, so it never darkens an earlier shape.
                if (mask[y * kSide + x])
                    p = colour;
                else if (rim && p.a == 0.f && Near(mask, x, y))
                    p = {0.05f, 0.05f, 0.06f, 0.9f};
            }
    }
    static std::size_t Index(int part, int x, int y) {
        return static_cast<std::size_t>((part * kSide + y) * kSide + x);
    }
    // Looks two pixels out in every direction, diagonals included, which sets the rim's width. The
    // bounds test stops a rim at the edge of its square instead of wrapping to another row.
    static bool Near(const std::vector<std::uint8_t>& mask, int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < kSide && ny < kSide && mask[ny * kSide + nx])
                    return true;
            }
        return false;
    }
    std::vector<glm::vec4> pixels_;
};

constexpr glm::vec4 kWhite{0.96f, 0.96f, 0.94f, 1.f};
constexpr glm::vec4 kBlack{0.05f, 0.05f, 0.06f, 1.f};
constexpr glm::vec4 kYellow{1.0f, 0.82f, 0.10f, 1.f};

bool InCircle(float u, float v, float cu, float cv, float r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// Even-odd rule over a closed polygon.
bool InPolygon(float u, float v, const std::vector<glm::vec2>& poly) {
    bool in = false;
    // Starting j at the last point closes the outline, so callers need not repeat the first one.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Seven-segment digits in a box: segments a (top) to g (middle).
constexpr std::uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// The box has its lower left corner at (u0, v0) and size w by h. digit must be 0 to 9, as it
// indexes kSegments directly.
bool InDigit(int digit, float u, float v, float u0, float v0, float w, float h) {
    const float t = w * 0.22f;  // stroke
    const float x = (u - u0) / w, y = (v - v0) / h;
    // Needed because the edge tests below are open ended: a point left of the box would also pass
    // x < tx.
    if (x < 0 || x > 1 || y < 0 || y > 1) return false;
    // The stroke as a share of each side, so that it is equally thick both ways: for w = 0.09 and
    // h = 0.22, tx is 0.22 and ty 0.09.
    const float tx = t / w, ty = t / h;
    const std::uint8_t s = kSegments[digit];
    const bool top = y > 1 - ty, mid = std::fabs(y - 0.5f) < ty / 2, bottom = y < ty;
    const bool left = x<tx, right = x> 1 - tx, upper = y > 0.5f, lower = y < 0.5f;
    return ((s & 0x01) && top) || ((s & 0x02) && right && upper) ||
           ((s & 0x04) && right && lower) || ((s & 0x08) && bottom) ||
           ((s & 0x10) && left && lower) || ((s & 0x20) && left && upper) || ((s & 0x40) && mid);
}

// Takes 0 to 99: above that, tens would no longer be a single digit.
std::shared_ptr<const TextureImage> RacingNumber(int number) {
    DecalCanvas c;
    const float cu = 0.5f, cv = 0.42f, r = 0.2f;
    c.Draw(
        DecalCanvas::Sides, [=](float u, float v) { return InCircle(u, v, cu, cv, r); }, kWhite);
    const int tens = number / 10, ones = number % 10;
    const float h = 0.22f, w = 0.09f;
    // The digits' farthest corner is about 0.15 from the disc's centre, inside its radius of 0.2,
    // so they need no rim.
    c.Draw(
        DecalCanvas::Sides,
        [=](float u, float v) {
            // A single digit is centred on the disc. With two, the boxes end at 0.492 and start at
            // 0.508, a gap of about four pixels.
            if (tens == 0) return InDigit(ones, u, v, cu - w / 2, cv - h / 2, w, h);
            return InDigit(tens, u, v, cu - w - 0.008f, cv - h / 2, w, h) ||
                   InDigit(ones, u, v, cu + 0.008f, cv - h / 2, w, h);
        },
        kBlack, false, true);
    return c.Finish();
}

std::shared_ptr<const TextureImage> TwinStripes() {
    DecalCanvas c;
    c.Draw(
        DecalCanvas::Top,
        [](float, float v) {
            // Bands from 0.375 to 0.465 and from 0.535 to 0.625, even about the car's middle line.
            return std::fabs(v - 0.42f) < 0.045f || std::fabs(v - 0.58f) < 0.045f;
        },
        kWhite);
    return c.Finish();
}

std::shared_ptr<const TextureImage> SideStripe() {
    DecalCanvas c;
    c.Draw(
        DecalCanvas::Sides,
        [](float u, float v) {
            // A band that narrows to a point towards the front.
            const float half = 0.035f * std::clamp((0.92f - u) / 0.15f, 0.f, 1.f);
            // half is 0.035 up to u = 0.77, 0.0175 at 0.845 and zero from 0.92 on, where the
            // strict comparison leaves nothing.
            return u > 0.06f && std::fabs(v - 0.5f) < half;
        },
        kWhite);
    return c.Finish();
}

std::shared_ptr<const TextureImage> Flames() {
    DecalCanvas c;
    auto flame = [](float u, float v) {
        // Tongues licking back from the front wheel arch: each a wave whose reach varies.
        if (u > 0.9f || v < 0.12f || v > 0.62f) return false;
        const float band = (v - 0.12f) / 0.5f;
        // Runs through three waves over the height of the band, so there are three tongues.
        const float tongue = 0.5f + 0.5f * std::sin(band * 6.f * 3.14159f);
        // The last sine brings the flame to nothing at the band's two edges. At band 5/12 tongue
        // is 1 and reach about 0.37, a long lick; at band 1/4 tongue is 0 and reach about 0.76.
        const float reach = 0.9f - (0.2f + 0.35f * tongue) * std::sin(band * 3.14159f);
        return u > reach;
    };
    c.Draw(DecalCanvas::Sides, flame, {0.95f, 0.30f, 0.05f, 1.f});
    // The same flame moved 0.09 towards the front and cut at 0.9, so it stays inside the orange
    // one and leaves orange showing at the tips.
    c.Draw(
        DecalCanvas::Sides, [&](float u, float v) { return flame(u - 0.09f, v) && u < 0.9f; },
        kYellow, false);
    return c.Finish();
}

std::shared_ptr<const TextureImage> Checker() {
    DecalCanvas c;
    // Odd tiles give a nonzero result: u = 0.57, v = 0.02 at size 0.05 is tile 11 plus tile 0, so
    // black.
    auto squares = [](float u, float v, float size) {
        return (static_cast<int>(std::floor(u / size)) + static_cast<int>(std::floor(v / size))) %
               2;
    };
    c.Draw(
        DecalCanvas::Top, [](float u, float) { return u > 0.55f && u < 0.75f; }, kWhite);
    // Goes over the white band, so it must be drawn after it.
    c.Draw(
        DecalCanvas::Top,
        [&](float u, float v) { return u > 0.55f && u < 0.75f && squares(u, v, 0.05f) != 0; },
        kBlack, false);
    c.Draw(
        DecalCanvas::Sides, [](float, float v) { return v > 0.18f && v < 0.26f; }, kWhite);
    c.Draw(
        DecalCanvas::Sides,
        [&](float u, float v) {
            // Taking 0.18 off v starts the tiles at the band's lower edge, which gives two full
            // rows of 0.04.
            return v > 0.18f && v < 0.26f && squares(u, v - 0.18f, 0.04f) != 0;
        },
        kBlack, false);
    return c.Finish();
}

std::shared_ptr<const TextureImage> Lightning() {
    DecalCanvas c;
    const std::vector<glm::vec2> bolt = {{0.12f, 0.52f}, {0.45f, 0.56f}, {0.42f, 0.47f},
                                         {0.88f, 0.50f}, {0.52f, 0.38f}, {0.55f, 0.46f},
                                         {0.10f, 0.44f}};
    // The shape only borrows bolt, which is enough because Draw is done with it when it returns.
    c.Draw(
        DecalCanvas::Sides, [&](float u, float v) { return InPolygon(u, v, bolt); }, kYellow);
    return c.Finish();
}

std::vector<glm::vec2> Star(glm::vec2 centre, float r) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from straight up, so even points are tips and odd ones inner
        // corners. Here v grows upwards, so the sine is added.
        const float a = 3.14159265f * (0.5f + static_cast<float>(i) / 5.f);
        const float k = i % 2 ? 0.4f * r : r;
        points.push_back(centre + k * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

std::shared_ptr<const TextureImage> Stars() {
    DecalCanvas c;
    const std::vector<std::vector<glm::vec2>> side = {
        Star({0.25f, 0.45f}, 0.08f), Star({0.45f, 0.35f}, 0.05f), Star({0.6f, 0.5f}, 0.07f),
        Star({0.78f, 0.38f}, 0.05f)};
    // On the top v runs across the car, so these stars point sideways to it.
    const std::vector<std::vector<glm::vec2>> top = {Star({0.4f, 0.5f}, 0.1f),
                                                     Star({0.7f, 0.5f}, 0.07f)};
    c.Draw(
        DecalCanvas::Sides,
        [&](float u, float v) {
            return std::any_of(side.begin(), side.end(),
                               [&](auto& s) { return InPolygon(u, v, s); });
        },
        kWhite);
    c.Draw(
        DecalCanvas::Top,
        [&](float u, float v) {
            return std::any_of(top.begin(), top.end(), [&](auto& s) { return InPolygon(u, v, s); });
        },
        kWhite);
    return c.Finish();
}

}  // namespace

std::shared_ptr<const TextureImage> VinylPicture(int index) {
    // A change to the number of decals stops the build here until the cases below are brought in
    // line.
    static_assert(kVinylCount == 8, "one picture per decal");
    using Picture = std::shared_ptr<const TextureImage>;
    switch (index) {
        case 1: {
            // A function's static is set up once, when control first reaches it, so a decal nobody
            // asks for is never drawn.
            static const Picture p = TwinStripes();
            return p;
        }
        case 2: {
            static const Picture p = SideStripe();
            return p;
        }
        case 3: {
            static const Picture p = RacingNumber(7);
            return p;
        }
        case 4: {
            static const Picture p = RacingNumber(23);
            return p;
        }
        case 5: {
            static const Picture p = Flames();
            return p;
        }
        case 6: {
            static const Picture p = Checker();
            return p;
        }
        case 7: {
            static const Picture p = Lightning();
            return p;
        }
        case 8: {
            static const Picture p = Stars();
            return p;
        }
        // Any number outside 1 to 8, 0 included, has no picture, so callers must expect null.
        default:
            return nullptr;
    }
}

}  // namespace bd
