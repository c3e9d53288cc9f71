#include <gtest/gtest.h>

#include "platform/Gui.h"
#include "support/WindowShot.h"
#include "support/CaseNames.h"

namespace bd {
namespace {

struct LabelCase {
    const char* what;
    glm::vec4 colour;
    float fontSize;   // canvas units, 0: the default
    glm::ivec3 ink;   // the colour the letters are drawn in
    float pixelSize;  // the font's size on the 800x600 window
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.what; }
};

class GuiLabelTest : public ::testing::TestWithParam<LabelCase> {};

// Capital Ws on black: the letters' colour is the ink (their anti-aliased edges are darker
// shades of it), and their height is the cap height of the font size (about 0.63 of it for
// the UI font, whose size spans its ascent and descent). Text is not clipped to its box, so
// the search goes on below it.
TEST_P(GuiLabelTest, LettersShowInTheLabelsColourAndSize) {
    const LabelCase& c = GetParam();
    constexpr float kX = 200, kY = 300, kW = 600, kH = 80;
    test::WindowShot shot = test::ShootScene([&](Scene&, test::FrameHook& hook) {
        hook.onGui = [&](std::uint64_t) {
            if (c.fontSize > 0)
                hook.engine().gui.Label(kX, kY, kW, kH, "WWWW", c.colour, c.fontSize);
            else if (c.colour != glm::vec4(1.f))
                hook.engine().gui.Label(kX, kY, kW, kH, "WWWW", c.colour);
            else
                hook.engine().gui.Label(kX, kY, kW, kH, "WWWW");
        };
    });
    glm::ivec2 from = test::WindowShot::Pixel(kX, kY),
               to = test::WindowShot::Pixel(kX + kW, kY + 3 * kH);
    glm::vec3 ink = glm::vec3(c.ink) / 255.f;
    int inked = 0, otherBright = 0, top = to.y, bottom = from.y;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            glm::ivec3 p = shot.At({x, y});
            int brightest = std::max({p.r, p.g, p.b});
            if (brightest < 160) continue;  // background, shadow, faint edges
            glm::vec3 off = glm::abs(glm::vec3(p) / static_cast<float>(brightest) - ink);
            if (std::max({off.r, off.g, off.b}) > 0.15f) {
                ++otherBright;
                continue;
            }
            ++inked;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(inked, 100) << c.what;
    EXPECT_EQ(otherBright, 0) << c.what;
    float capHeight = static_cast<float>(bottom - top + 1);
    EXPECT_NEAR(capHeight, 0.63f * c.pixelSize, 0.1f * c.pixelSize) << c.what;
}

// The 80-unit box is 50 pixels high; by default the text is 0.8 of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuiLabelTest,
    ::testing::Values(
        LabelCase{"default white, sized by the box", glm::vec4(1.f), 0, {255, 255, 255}, 40},
        LabelCase{"coloured", {1, 0.8f, 0, 1}, 0, {255, 204, 0}, 40},
        LabelCase{"coloured and smaller", {0, 1, 1, 1}, 32, {0, 255, 255}, 20},
        LabelCase{"larger than its box", {1, 0, 1, 1}, 120, {255, 0, 255}, 75}),
    test::NameFromWhat());

}  // namespace
}  // namespace bd
