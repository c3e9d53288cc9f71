// The shadow map's cached layer and the cheaper picture choices: what a frame shows with the
// layer kept across frames must be what a renderer drawing every caster afresh shows.

#include <gtest/gtest.h>

#include <functional>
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
#include "support/TestWindow.h"

namespace bd {
namespace {
using namespace gl;

using Image = std::vector<std::uint8_t>;

std::size_t Differing(const Image& a, const Image& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
    return n;
}

// A ground, two crates standing still and a "car" (a long box) that may drive, under a sun
// from the side so that every shadow falls where the camera sees it.
struct World {
    glm::vec3 carAt{0.0f, 0.6f, 0.0f};
    bool carMoving = true;
    glm::vec3 crateAt{-4.0f, 1.0f, -2.0f};
    glm::vec3 eye{8.0f, 7.0f, 10.0f};
    glm::vec3 target{0.0f, 0.0f, 0.0f};
};

class ShadowCacheTest : public ::testing::Test {
  protected:
    static constexpr int kW = 320, kH = 180;

    void SetUp() override {
        ASSERT_TRUE(test::OpenTestWindow(window, kW, kH));
        ground = Mesh(MakePlane(200.0f, 200.0f));
        crate = Mesh(MakeBox({2.0f, 2.0f, 2.0f}));
        car = Mesh(MakeBox({1.8f, 1.2f, 4.2f}));
        grey.baseColor = {0.7f, 0.7f, 0.7f, 1.0f};
        red.baseColor = {0.85f, 0.1f, 0.1f, 1.0f};
    }

    std::unique_ptr<Renderer> MakeRenderer() {
        auto r = std::make_unique<Renderer>();
        r->Environment().sun.direction = {0.5f, -1.0f, 0.6f};
        return r;
    }

    std::vector<DrawItem> Items(const World& w) {
        auto at = [](glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); };
        std::vector<DrawItem> items = {
            {&ground, &grey, glm::mat4(1.0f), false, true, false},
            {&crate, &grey, at(w.crateAt), true, true, false},
            {&crate, &grey, at({5.0f, 1.0f, -6.0f}), true, true, false},
            {&car, &red, at(w.carAt), true, true, w.carMoving},
        };
        return items;
    }

    ViewCamera CameraOf(const World& w) {
        ViewCamera c;
        c.view = glm::lookAt(w.eye, w.target, glm::vec3(0, 1, 0));
        c.far = 300.0f;
        return c;
    }

    Image Frame(Renderer& r, const World& w, const ViewCamera* second = nullptr) {
        const std::vector<DrawItem> items = Items(w);
        r.BeginFrame(window->DrawableSize());
        r.Render(CameraOf(w), items);
        Image px = ReadPixels(kW, kH);
        // A second view (a mirror, say) draws its own shadows into the same map.
        if (second) r.Render(*second, items);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        window->Swap();
        return px;
    }

    std::unique_ptr<GlWindow> window;
    Mesh ground, crate, car;
    SurfaceMaterial grey, red;
};

struct Change {
    const char* name;
    std::function<void(World&)> apply;
    bool secondView = false;
    // Pixels that may differ: a kept layer covers a wider area than a fresh fit, on its own
    // grid of texels, so a shadow's edge may fall a texel apart.
    std::size_t tolerance = 0;
};

// After each change, a renderer that kept its layer from the frames before draws what a new
// renderer draws from scratch.
TEST_F(ShadowCacheTest, AKeptLayerShowsWhatAFreshDrawShows) {
    const Change changes[] = {
        {"the car drives off: its old shadow goes", [](World& w) { w.carAt.x += 5.0f; }},
        {"and on", [](World& w) { w.carAt.z -= 3.0f; }},
        {"the car stops: it joins the layer", [](World& w) { w.carMoving = false; }},
        {"a crate marked standing moves: the layer is redrawn",
         [](World& w) { w.crateAt.x += 2.0f; }},
        {"the view moves a little: the layer still covers it", [](World& w) { w.eye.x += 1.0f; },
         false, kW * kH / 1000},
        {"the view moves far: the layer is fitted anew",
         [](World& w) {
             w.eye += glm::vec3(60.0f, 0.0f, 0.0f);
             w.target += glm::vec3(60.0f, 0.0f, 0.0f);
         }},
        {"the view comes back", [](World& w) { w = World{}; }},
        {"a second view drew into the map the frame before", [](World&) {}, true, 0},
        {"the frame after it", [](World& w) { w.carAt.x -= 2.0f; }},
    };
    auto kept = MakeRenderer();
    World world;
    Frame(*kept, world);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply(world);
        ViewCamera mirror = CameraOf(world);
        mirror.view =
            glm::lookAt(glm::vec3(-9.0f, 4.0f, -9.0f), glm::vec3(0.0f), glm::vec3(0, 1, 0));
        const Image shown = Frame(*kept, world, c.secondView ? &mirror : nullptr);
        if (c.secondView) continue;  // its effect shows in the next frame
        auto fresh = MakeRenderer();
        const Image expected = Frame(*fresh, world);
        EXPECT_LE(Differing(shown, expected), c.tolerance);
    }
}

TEST_F(ShadowCacheTest, AMovingCarIsDrawnOverTheLayerWithoutRedrawingIt) {
    auto r = MakeRenderer();
    World world;
    Frame(*r, world);
    EXPECT_TRUE(r->Stats().shadowRebuilt);
    for (int i = 0; i < 3; ++i) {
        world.carAt.x += 0.5f;
        Frame(*r, world);
        EXPECT_FALSE(r->Stats().shadowRebuilt);
        EXPECT_EQ(r->Stats().shadowMovers, 1);
    }
    world.crateAt.z += 0.5f;
    Frame(*r, world);
    EXPECT_TRUE(r->Stats().shadowRebuilt);
}

TEST_F(ShadowCacheTest, AMovingCasterFarBeyondTheMapsTexelsKeepsTheFrameWhole) {
    auto r = MakeRenderer();
    World world;
    Frame(*r, world);
    // Its shadow's texels lie far outside any whole number: they are clamped to the map's.
    std::vector<DrawItem> items = Items(world);
    items.back().model = glm::scale(glm::mat4(1.0f), glm::vec3(1e30f));
    r->BeginFrame(window->DrawableSize());
    r->Render(CameraOf(world), items);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    window->Swap();
    EXPECT_EQ(r->Stats().shadowMovers, 1);
}

// The texels under the moving casters are kept aside in a strip no larger than the map: movers
// whose patches would not fit in it (here two plates under the ground, each as wide as the
// map) leave nothing to restore from, so the next frame redraws the layer, and shows what a
// fresh draw shows.
TEST_F(ShadowCacheTest, MoversTooLargeToKeepAsideHaveTheLayerRedrawn) {
    auto r = MakeRenderer();
    World world;
    Frame(*r, world);
    auto withPlates = [&](float x) {
        std::vector<DrawItem> items = Items(world);
        for (float depth : {-40.0f, -60.0f}) {
            glm::mat4 m = glm::translate(glm::mat4(1.0f), {x, depth, 0.0f});
            items.push_back(
                {&crate, &grey, glm::scale(m, {400.0f, 0.05f, 400.0f}), true, true, true});
        }
        return items;
    };
    for (float x : {0.0f, 1.0f}) {
        const std::vector<DrawItem> items = withPlates(x);
        r->BeginFrame(window->DrawableSize());
        r->Render(CameraOf(world), items);
        window->Swap();
        EXPECT_EQ(r->Stats().shadowMovers, 3);
    }
    EXPECT_TRUE(r->Stats().shadowRebuilt);
    world.carAt.x += 1.0f;
    const Image shown = Frame(*r, world);
    EXPECT_TRUE(r->Stats().shadowRebuilt);
    auto fresh = MakeRenderer();
    EXPECT_EQ(Differing(shown, Frame(*fresh, world)), 0u);
}

TEST_F(ShadowCacheTest, ShadowCutsHalveTheMapThenDropTheShadows) {
    auto r = MakeRenderer();
    World world;
    world.carMoving = false;
    const Image full = Frame(*r, world);
    const int programs = r->Stats().litPrograms;
    r->SetShadowCut(1);
    const Image half = Frame(*r, world);
    r->SetShadowCut(2);
    const Image none = Frame(*r, world);
    EXPECT_EQ(r->Stats().shadowDraws, 0);
    // The shadowed programs draw without their taps: a cut builds none of its own.
    EXPECT_EQ(r->Stats().litPrograms, programs);
    EXPECT_GT(Differing(half, none), 500u);  // the half map still throws the shadows
    EXPECT_GT(Differing(full, none), 500u);
    EXPECT_LT(Differing(full, half), Differing(full, none));
    r->SetShadowCut(0);
    EXPECT_EQ(Differing(Frame(*r, world), full), 0u);
}

TEST_F(ShadowCacheTest, EdgeSmoothingSoftensEdgesAndLeavesFlatPartsAlone) {
    auto r = MakeRenderer();
    World world;
    const Image plain = Frame(*r, world);
    r->SetMultisampleCount(4);
    r->SetEdgeSmoothing(true);
    EXPECT_EQ(r->SamplesUsed(), 0);  // the multisample count is kept, unused
    EXPECT_EQ(r->MultisampleCount(), 4);
    const Image smooth = Frame(*r, world);
    const std::size_t changed = Differing(plain, smooth);
    EXPECT_GT(changed, 50u);
    EXPECT_LT(changed, static_cast<std::size_t>(kW * kH) / 8);
    r->SetEdgeSmoothing(false);
    r->SetMultisampleCount(0);
    EXPECT_EQ(Differing(Frame(*r, world), plain), 0u);
}

}  // namespace
}  // namespace bd
