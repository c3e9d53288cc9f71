/*
 * Checks how a picture made in memory gets to the screen through an Image widget, and how its
 * texture is cached. The widget cases paint a 128x128 picture from a pattern, show it in a scene
 * and compare four points of the window shot with the colours expected. Some repaint the picture
 * while it is showing, to tell written pixels from applied ones. The last test uses the cache
 * directly, with a hidden window supplying the OpenGL context.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "platform/desktop/render/GlWindow.h"
#include "platform/desktop/ui/ImageTextures.h"
#include "platform/render/TextureImage.h"
#include "support/WindowShot.h"
#include "support/CaseNames.h"

namespace bd {
namespace {

using Pattern = std::function<glm::vec4(float u, float v)>;

const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// The colour is copied into the pattern, so it may come from a temporary.
Pattern Flat(glm::vec4 c) {
    return [c](float, float) { return c; };
}
// Red top left, green top right, blue bottom left, white bottom right: shows the picture's
// orientation on screen.
glm::vec4 Quadrants(float u, float v) {
    if (v < 0.5f) return u < 0.5f ? kRed : kGreen;
    return u < 0.5f ? kBlue : kWhite;
}

// Samples the pattern at pixel centres: of 128 columns, 63 gives u = 0.496 and 64 gives 0.504, so
// an edge at one half falls cleanly between two pixels. Apply is left to the caller.
void Paint(TextureImage& image, const Pattern& p) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.SetPixel(x, y, p((x + 0.5f) / image.width(), (y + 0.5f) / image.height()));
}

// No Apply here: the cases expect the first showing to carry whatever was painted before it.
std::shared_ptr<TextureImage> Picture(const Pattern& p) {
    auto image = std::make_shared<TextureImage>(128, 128);
    Paint(*image, p);
    return image;
}

// A picture, how the widget shows it, and the colours to find. `applyLater` matters only when
// `later` is set.
struct PictureCase {
    const char* what;
    Pattern picture;
    glm::vec4 tint;
    float fill;     // below 0: not filled
    Pattern later;  // written on frame 4, when set
    bool applyLater;
    std::array<glm::ivec3, 4> expected;  // at u 0.2 / 0.7 and v 0.25 / 0.75, row by row
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.what; }
};

class ImagePictureTest : public ::testing::TestWithParam<PictureCase> {};

// The image covers canvas 440..840 x 260..460; the four probes sit well inside the quadrants.
TEST_P(ImagePictureTest, ThePictureShowsOverTheWidgetsRectangle) {
    const PictureCase& c = GetParam();
    auto picture = Picture(c.picture);
    test::WindowShot shot = test::ShootScene([&](Scene& s, test::FrameHook& hook) {
        Image* image = ui::MakeImage(s, "Picture", ui::At(Anchor::Center, 0, 0, 400, 200), c.tint);
        image->texture = picture;
        // A fill of 0 still counts as filled and must show nothing, whereas -1 turns filling off
        // and shows the whole picture.
        image->filled = c.fill >= 0;
        image->fillAmount = c.fill;
        // An empty std::function tests false: most cases leave the picture as it was.
        if (!c.later) return;
        hook.onUpdate = [&](std::uint64_t frame) {
            // By frame 4 the first version has been on screen, so the repaint tests an update and
            // not the first upload.
            if (frame != 4) return;
            Paint(*picture, c.later);
            if (c.applyLater) picture->Apply();
        };
    });
    // Canvas x 520 and 720, y 310 and 410.
    const float us[] = {440 + 400 * 0.2f, 440 + 400 * 0.7f},
                vs[] = {260 + 200 * 0.25f, 260 + 200 * 0.75f};
    for (int i = 0; i < 4; ++i) {
        // Probes run row by row: i % 2 picks the column and i / 2 the row, so probe 2 is at (520,
        // 410), the bottom left.
        glm::ivec3 got = shot.AtCanvas(us[i % 2], vs[i / 2]);
        glm::ivec3 off = glm::abs(got - c.expected[static_cast<std::size_t>(i)]);
        // Leaves room for rounding: a half tint is 127.5 of 255 and may come back as 127 or 128.
        EXPECT_LE(std::max({off.r, off.g, off.b}), 8)
            << c.what << ", probe " << i << ": " << got.r << " " << got.g << " " << got.b;
    }
}

// K is the black background, expected where the image draws nothing.
const glm::ivec3 R{255, 0, 0}, G{0, 255, 0}, B{0, 0, 255}, W{255, 255, 255}, K{0, 0, 0};

// Half filled, the image ends at canvas x 640, so the right probes see the background. Squeezed
// into that half, the picture would show its u = 0.4 at the left probes, which is green. The last
// two cases differ in Apply alone: without it the old red must stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImagePictureTest,
    ::testing::Values(
        PictureCase{"upright and stretched", Quadrants, kWhite, -1, nullptr, false, {R, G, B, W}},
        PictureCase{"tinted",
                    Flat(kWhite),
                    {1, 0.5f, 0, 1},
                    -1,
                    nullptr,
                    false,
                    {{{255, 128, 0}, {255, 128, 0}, {255, 128, 0}, {255, 128, 0}}}},
        PictureCase{"half transparent over black",
                    Flat(kRed),
                    {1, 1, 1, 0.5f},
                    -1,
                    nullptr,
                    false,
                    {{{128, 0, 0}, {128, 0, 0}, {128, 0, 0}, {128, 0, 0}}}},
        // Cut, not squeezed: the left 30 % stays red where a squeezed picture shows green.
        PictureCase{"half filled",
                    [](float u, float) { return u < 0.3f ? kRed : kGreen; },
                    kWhite,
                    0.5f,
                    nullptr,
                    false,
                    {R, K, R, K}},
        PictureCase{"filled to nothing", Flat(kRed), kWhite, 0, nullptr, false, {K, K, K, K}},
        PictureCase{
            "rewritten and applied", Flat(kRed), kWhite, -1, Flat(kBlue), true, {B, B, B, B}},
        PictureCase{
            "rewritten without apply", Flat(kRed), kWhite, -1, Flat(kBlue), false, {R, R, R, R}}),
    test::NameFromWhat());

// The texture cache on its own: one upload per version, one texture per picture.
TEST(ImageTexturesTest, UploadsAPictureOnlyWhenItsVersionChanged) {
    std::string error;
    gl::WindowConfig config;
    config.width = 64;
    config.height = 64;
    // The window is there for its OpenGL context, without which no texture can be made.
    config.hidden = true;
    auto window = gl::GlWindow::Create(config, &error);
    ASSERT_TRUE(window) << error;
    {
        // The inner block ends the cache while the window's context still exists.
        ui::ImageTextures cache;
        auto a = std::make_shared<TextureImage>(128, 128);
        auto b = std::make_shared<TextureImage>(16, 8);
        GLuint id = cache.For(a);
        EXPECT_NE(id, 0u);
        EXPECT_EQ(cache.For(a), id);
        // SetPixel alone does not count as a new version, so the For after it uploads nothing.
        a->SetPixel(0, 0, kRed);
        cache.For(a);
        EXPECT_EQ(cache.Uploads(), 1u) << "written pixels wait for Apply";
        a->Apply();
        // The new version goes into the same texture: the id stays and the upload count rises to
        // 2.
        EXPECT_EQ(cache.For(a), id);
        EXPECT_EQ(cache.Uploads(), 2u);
        EXPECT_NE(cache.For(b), id);
        EXPECT_EQ(cache.Count(), 2u);
        std::weak_ptr<TextureImage> watch = a;
        // Drops the test's own reference, leaving the cache's as the one that keeps the picture.
        a.reset();
        EXPECT_FALSE(watch.expired()) << "the cache keeps a shown picture alive";
        // Empties the cache even of b, which the test still holds.
        cache.Forget();
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(cache.Count(), 0u);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
}  // namespace bd
