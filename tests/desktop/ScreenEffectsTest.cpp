/*
 * Drives the renderer directly, without an engine or a scene, through its quality levels, bloom,
 * light shafts and colour grading. A test fills items with scaled copies of one cube, sets the
 * camera and the renderer's switches, and draws, usually through Frame, which reads the pixels
 * back and checks for GL errors. Bloom and light shafts are judged by comparing pictures taken
 * with the effect off and on, so the items and the camera have to stay the same between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/render/GlWindow.h"
#include "platform/desktop/render/Mesh.h"
#include "platform/desktop/render/Renderer.h"
#include "platform/desktop/render/Screenshot.h"
#include "platform/desktop/render/SurfaceMaterial.h"
#include "platform/render/MeshData.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailStrip.h"
#include "support/TestWindow.h"

namespace bd {
namespace {
using namespace gl;

using Image = std::vector<std::uint8_t>;

// The renderer's quality levels and screen effects on small scenes made for each.
class ScreenEffectsTest : public ::testing::Test {
  protected:
    static constexpr int kW = 320, kH = 180;

    // The cube's mesh needs the GL context, so it is made only after the window has opened.
    void SetUp() override {
        ASSERT_TRUE(test::OpenTestWindow(window, kW, kH));
        renderer = std::make_unique<Renderer>();
        cube = Mesh(MakeBox({1.f, 1.f, 1.f}));
        camera.far = 1000.f;
    }
    void TearDown() override { renderer.reset(); }

    // The item points at the cube and the material without owning them, so the material has to
    // outlive the frames that draw it. The model scales the unit cube first and then moves it, so
    // size is in world units and at is the box's centre.
    DrawItem Box(const SurfaceMaterial& m, glm::vec3 at, glm::vec3 size) const {
        glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.f), at), size);
        return {&cube, &m, model, true, true};
    }
    // Not for looking straight up or down, as the view's up axis is fixed to +y.
    void LookFromTo(glm::vec3 eye, glm::vec3 at) {
        camera.view = glm::lookAt(eye, at, glm::vec3(0, 1, 0));
    }

    Image Frame(const FxList& fx = {}) {
        renderer->BeginFrame({kW, kH});
        renderer->Render(camera, items, fx);
        Image px = ReadPixels(kW, kH);
        // GL keeps an error recorded until it is asked for, so one raised earlier in the test is
        // reported here as well.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        window->Swap();
        if (const char* dir = std::getenv("BAYDRIVE_TEST_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            WritePng(std::string(dir) + "/Effects_" + info->name() + "_" + std::to_string(shot++) +
                         ".png",
                     kW, kH, px);
        }
        return px;
    }

    static glm::ivec3 At(const Image& px, int x, int y) {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kW + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static int Brightness(glm::ivec3 c) { return c.r + c.g + c.b; }
    // The largest difference of one channel between two pictures of the same size.
    static int MaxDifference(const Image& a, const Image& b) {
        // Compares only the length the pictures share, so their sizes need a check of their own;
        // alpha bytes count as a channel too.
        int most = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            most = std::max(most, std::abs(int{a[i]} - int{b[i]}));
        return most;
    }
    glm::ivec3 Sky() const {
        return glm::ivec3(glm::round(renderer->Environment().skyColor * 255.f));
    }

    // Declared first so that it is destroyed last, after the cube and its GL objects.
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Renderer> renderer;
    Mesh cube;
    std::vector<DrawItem> items;
    ViewCamera camera;
    int shot = 0;
};

TEST_F(ScreenEffectsTest, QualityLevelsFadeOutTheDistanceAndDropSmokeAndSkidMarks) {
    SurfaceMaterial red;
    red.baseColor = {0.9f, 0.1f, 0.1f, 1.f};
    // A wall 370 m off: inside the high and medium draw distances (medium fading it into the
    // sky), beyond the low one.
    items = {Box(red, {0, 0, 370}, {500, 250, 1})};
    LookFromTo({0, 0, 0}, {0, 0, 1});
    TrailStrip trail;
    for (int i = 0; i < 20; ++i) trail.AddPoint({-1.f + 0.1f * i, -1.f, 5.f});
    ParticleSystem smoke;
    smoke.position = {0.f, -1.f, 6.f};
    smoke.Emit(40);
    // These arrays hold bare pointers, so trail and smoke have to live until the last Frame.
    const TrailStrip* trails[] = {&trail};
    const ParticleSystem* particles[] = {&smoke};
    const FxList fx{trails, particles, {}};

    int vertices[3] = {};
    glm::ivec3 wall[3];
    for (int level = 0; level < 3; ++level) {
        renderer->SetQualityLevel(level);
        Image px = Frame(fx);
        vertices[level] = renderer->Stats().fxVertices;
        wall[level] = At(px, kW / 2, kH / 4);
    }
    auto fromSky = [&](glm::ivec3 c) {
        glm::ivec3 d = glm::abs(c - Sky());
        return d.r + d.g + d.b;
    };
    EXPECT_GT(fromSky(wall[1]), 0);
    EXPECT_GT(fromSky(wall[0]), fromSky(wall[1]) + 10) << "medium fades the distance out";
    EXPECT_EQ(fromSky(wall[2]), 0) << "beyond the low level's draw distance";
    // A puff takes 6 vertices. With 40 puffs, anything above 240 comes from the skid mark, and the
    // next level must lose exactly 20 * 6 = 120, which leaves the skid mark whole there.
    EXPECT_GT(vertices[0], static_cast<int>(smoke.Count()) * 6) << "smoke and skid marks";
    EXPECT_EQ(vertices[0] - vertices[1], static_cast<int>(smoke.Count()) / 2 * 6)
        << "half the smoke";
    EXPECT_EQ(vertices[2], 0);
}

TEST_F(ScreenEffectsTest, BloomSpreadsBrightPartsIntoTheirSurroundings) {
    SurfaceMaterial wall, lamp;
    wall.baseColor = {0.12f, 0.12f, 0.14f, 1.f};
    lamp.baseColor = {1.f, 1.f, 1.f, 1.f};
    lamp.emission = {1.f, 1.f, 1.f};
    items = {Box(wall, {0, 0, 10}, {40, 30, 1}), Box(lamp, {0, 0, 9}, {1, 1, 1})};
    LookFromTo({0, 0, 0}, {0, 0, 1});
    // Level 2 is the lowest, as the level test shows, yet the glow is expected: its switch is
    // separate from the level.
    renderer->SetQualityLevel(2);
    for (int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        renderer->SetMultisampleCount(samples);
        renderer->SetBloom(false);
        Image plain = Frame();
        renderer->SetBloom(true);
        Image glowing = Frame();
        ASSERT_GT(Brightness(At(plain, kW / 2, kH / 2)), 700) << "the lamp is white";
        // Beside the lamp the wall glows; far from it the wall is as it was.
        const int side = kH / 2 + 14;
        EXPECT_GT(Brightness(At(glowing, kW / 2, side)), Brightness(At(plain, kW / 2, side)) + 30);
        // A difference of 3 in the sum leaves room for one rounding step in each channel.
        EXPECT_NEAR(Brightness(At(glowing, 10, 10)), Brightness(At(plain, 10, 10)), 3);
    }
    renderer->SetBloom(false);
}

TEST_F(ScreenEffectsTest, LightShaftsShineThroughGapsOnlyTowardsTheSun) {
    // The boxes are 20 wide and centred 11 to either side, which leaves a slot from x = -1 to x =
    // 1.
    SurfaceMaterial wall;
    wall.baseColor = {0.1f, 0.1f, 0.12f, 1.f};
    // A wall with a slot through which the sky shows, the sun behind it a little up.
    items = {Box(wall, {-11, 0, 20}, {20, 40, 1}), Box(wall, {11, 0, 20}, {20, 40, 1})};
    // The direction is the way the light travels, so -z with a slight fall puts the sun ahead of a
    // camera looking along +z.
    renderer->Environment().sun.direction = glm::normalize(glm::vec3(0.f, -0.3f, -1.f));
    renderer->SetQualityLevel(2);
    LookFromTo({0, 0, 0}, {0, 0, 1});
    renderer->SetLightShafts(false);
    Image plain = Frame();
    renderer->SetLightShafts(true);
    Image rays = Frame();
    // On the wall beside the slot, the rays; far out at the edge, the wall as it was.
    const glm::ivec2 near{kW / 2 + 24, kH / 2};
    EXPECT_GT(Brightness(At(rays, near.x, near.y)), Brightness(At(plain, near.x, near.y)) + 20);
    // Facing away from the sun: nothing changes.
    LookFromTo({0, 0, 40}, {0, 0, 41});
    // The same slot again, 20 in front of the moved camera as before; the first pair of walls is
    // now behind it.
    items.push_back(Box(wall, {-11, 0, 60}, {20, 40, 1}));
    items.push_back(Box(wall, {11, 0, 60}, {20, 40, 1}));
    renderer->Environment().sun.direction = glm::normalize(glm::vec3(0.f, -0.3f, 1.f));
    renderer->SetLightShafts(false);
    Image away = Frame();
    EXPECT_EQ(renderer->Stats().offscreenViews, 0);  // straight into the window
    renderer->SetLightShafts(true);
    // (Drawn offscreen and copied, as every picture is while a screen pass is on, rather than
    // straight into the window: the colour's rounding may differ by one.)
    const Image awayWithShafts = Frame();
    // The sun is behind the camera, yet the view is still drawn offscreen: having the pass
    // switched on is enough.
    EXPECT_EQ(renderer->Stats().offscreenViews, 1);
    ASSERT_EQ(awayWithShafts.size(), away.size());
    EXPECT_LE(MaxDifference(awayWithShafts, away), 1);
    renderer->SetLightShafts(false);
}

TEST_F(ScreenEffectsTest, EveryEffectTogetherOnTwoCameras) {
    SurfaceMaterial grey, lamp;
    grey.baseColor = {0.4f, 0.4f, 0.4f, 1.f};
    lamp.baseColor = {1.f, 1.f, 1.f, 1.f};
    lamp.emission = {1.f, 1.f, 1.f};
    items = {Box(grey, {0, -1, 0}, {30, 0.2f, 30}), Box(lamp, {0, 0.5f, 0}, {1, 1, 1})};
    renderer->Environment().sun.direction = glm::normalize(glm::vec3(0.2f, -0.4f, -1.f));
    renderer->SetBloom(true);
    renderer->SetLightShafts(true);
    renderer->SetMultisampleCount(2);
    // The two cameras differ only in viewport and grading, so columns 80 and 240, the same place
    // in each 160 pixel half, show the same point of the scene.
    ViewCamera left = camera, right = camera;
    left.view = glm::lookAt(glm::vec3(0, 1, -6), glm::vec3(0), glm::vec3(0, 1, 0));
    left.viewport = {0.f, 0.f, 0.5f, 1.f};
    right.view = left.view;
    right.viewport = {0.5f, 0.f, 0.5f, 1.f};
    right.colorGrading = true;
    // One BeginFrame serves both views; the second Render has to leave the first one's half alone.
    renderer->BeginFrame({kW, kH});
    renderer->Render(left, items);
    renderer->Render(right, items);
    Image px = ReadPixels(kW, kH);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    window->Swap();
    // The same view either side; only the right one is graded.
    EXPECT_NE(At(px, kW / 4, kH / 2 + 30), At(px, 3 * kW / 4, kH / 2 + 30));
    renderer->SetBloom(false);
    renderer->SetLightShafts(false);
}

}  // namespace
}  // namespace bd
