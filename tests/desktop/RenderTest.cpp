/*
 * Renders a small scene in a real window and judges the renderer by the pixels it reads back and
 * by its counters. The fixture builds the window, renderer, meshes and item list anew for each of
 * its tests, and Frame draws them once and returns the image. Tests then change a setting, draw
 * again and compare images by brightness or by the number of differing pixels, with margins where
 * drivers may round differently. Settings on the renderer and camera last from one Frame to the
 * next, so a test that needs the plain state again must restore it itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include <glm/gtc/matrix_transform.hpp>

#include "content/CarBodies.h"
#include "platform/desktop/render/GlWindow.h"
#include "platform/desktop/render/SurfaceMaterial.h"
#include "platform/desktop/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "render/RenderBench.h"
#include "platform/desktop/render/Renderer.h"
#include "platform/desktop/render/Screenshot.h"
#include "platform/desktop/render/Texture.h"
#include "platform/render/TrailStrip.h"
#include "support/TestWindow.h"

namespace bd {
namespace {
using namespace gl;

using Image = std::vector<std::uint8_t>;

// Tells whether the whole image has the colour of its first pixel; alpha is ignored. An empty
// image counts as flat, so expecting "not flat" also catches a readback that returned nothing.
bool Flat(const Image& px) {
    for (std::size_t i = 4; i < px.size(); i += 4) {
        if (px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2]) return false;
    }
    return true;
}

// Mean brightness on a 0 to 255 scale, using the Rec. 709 weights for red, green and blue. The
// image must not be empty, since the sum is divided by the pixel count.
double Luma(const Image& px) {
    double s = 0.0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        s += 0.2126 * px[i] + 0.7152 * px[i + 1] + 0.0722 * px[i + 2];
    }
    return s / static_cast<double>(px.size() / 4);
}

// Counts pixels whose red, green or blue differs at all. Only the length common to both images is
// compared, so a difference in size does not show up in the result.
std::size_t Differing(const Image& a, const Image& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4) {
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
    }
    return n;
}

// Pixels where some channel differs by more than `tolerance`.
std::size_t DifferingBy(const Image& a, const Image& b, int tolerance) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4) {
        for (std::size_t k = 0; k < 3; ++k) {
            // The difference must exceed the tolerance: with 24, values 100 and 124 count as equal
            // and 100 and 125 do not. The break keeps a pixel that differs in several channels
            // from being counted more than once.
            if (std::abs(int{a[i + k]} - int{b[i + k]}) > tolerance) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// A window, a renderer and a small scene: ground, a crate, a ramp, a car with wheels.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kW = 480, kH = 270;

    void SetUp() override {
        // The window comes first because it brings the GL context that the renderer needs. If it
        // cannot be opened, the fatal assertion ends SetUp and the test body does not run.
        ASSERT_TRUE(test::OpenTestWindow(window, kW, kH));
        renderer = std::make_unique<Renderer>();
        ground = Mesh(MakePlane(60.0f, 60.0f));
        box = Mesh(MakeBox({1.5f, 1.5f, 1.5f}));
        ramp = Mesh(MakeRamp(2.0f, 4.0f, 1.0f));
        CarBodyMeshData car = MakeCarBody(CarBodyParams{});
        body = Mesh(car.body);
        glass = Mesh(car.glass);
        WheelMeshData wheel = MakeWheel(WheelParams{});
        tyre = Mesh(wheel.tyre);
        rim = Mesh(wheel.rim);
        groundMat.baseColor = {0.7f, 0.7f, 0.7f, 1.0f};
        red.baseColor = {0.85f, 0.1f, 0.1f, 1.0f};
        red.smoothness = 0.8f;
        dark.baseColor = {0.1f, 0.1f, 0.1f, 1.0f};
        // The items point at the fixture's own meshes and materials, so those must stay in place
        // while the list is in use. The two flags are castShadow, then whether the item receives
        // shadows; the ground only receives.
        items = {
            {&ground, &groundMat, glm::mat4(1.0f), false, true},
            {&box, &red, glm::translate(glm::mat4(1.0f), {-2.5f, 1.5f, 0.0f}), true, true},
            {&ramp, &groundMat, glm::translate(glm::mat4(1.0f), {3.0f, 0.0f, -2.0f}), true, true},
            {&body, &red, glm::mat4(1.0f), true, true},
            {&glass, &dark, glm::mat4(1.0f), true, true},
        };
        for (const auto& w : car.wheelCentres) {
            glm::mat4 m = glm::translate(glm::mat4(1.0f), w);
            // The wheel mesh has its outer face towards +X, so wheels on the -X side get half a
            // turn about Y to face outwards too.
            if (w.x < 0) m = glm::rotate(m, 3.14159f, glm::vec3(0, 1, 0));
            items.push_back({&tyre, &dark, m, true, true});
            items.push_back({&rim, &groundMat, m, true, true});
        }
        camera.view = glm::lookAt(glm::vec3(7.0f, 5.0f, 9.0f), glm::vec3(0, 0.7f, 0), glm::vec3(0, 1, 0));
        camera.far = 200.0f;
        // Light from high up, a little to the side, so shadows land next to the objects.
        // The camera is at +X +Z: light travelling that way throws the shadows towards it.
        renderer->Environment().sun.direction = {0.5f, -1.0f, 0.6f};
    }

    // Draws one frame of the current items through the current camera and returns its RGBA pixels.
    // A GL error left by the drawing or the readback fails the calling test.
    Image Frame(const FxList& fx = {}) {
        glm::ivec2 size = window->DrawableSize();
        renderer->BeginFrame(size);
        renderer->Render(camera, items, fx);
        // Read before the swap, because the contents of the back buffer are undefined after it.
        Image px = ReadPixels(size.x, size.y);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        window->Swap();
        // BAYDRIVE_TEST_SHOTS=DIR keeps every frame as a PNG for looking at.
        if (const char* dir = std::getenv("BAYDRIVE_TEST_SHOTS")) {
            // The test's name and a running number make up the file name, so several frames of one
            // test do not overwrite each other.
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            WritePng(std::string(dir) + "/" + info->name() + "_" + std::to_string(shot++) + ".png",
                     size.x, size.y, px);
        }
        return px;
    }

    // Members are destroyed in reverse order, so the meshes and the renderer go while the window
    // declared before them still exists. Keep the window first.
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Renderer> renderer;
    Mesh ground, box, ramp, body, glass, tyre, rim;
    SurfaceMaterial groundMat, red, dark;
    std::vector<DrawItem> items;
    ViewCamera camera;
    int shot = 0;
};

TEST_F(RenderTest, ContextIsCoreProfile33) {
    GLint major = 0, minor = 0, mask = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
    // Packs the version into one number, so 3.3 gives 33 and 4.6 gives 46; a driver may hand out a
    // newer context than the one requested.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_TRUE(mask & GL_CONTEXT_CORE_PROFILE_BIT);
    EXPECT_EQ(window->Size(), glm::ivec2(kW, kH));
    EXPECT_NE(window->Sdl(), nullptr);
    EXPECT_NE(window->Context(), nullptr);
}

TEST_F(RenderTest, FrameWithShadowsIsNotFlatAndHasTheWindowSize) {
    Image px = Frame();
    glm::ivec2 size = window->DrawableSize();
    EXPECT_EQ(size, glm::ivec2(kW, kH));
    ASSERT_EQ(px.size(), static_cast<std::size_t>(kW) * kH * 4);
    EXPECT_FALSE(Flat(px));
    EXPECT_GT(renderer->Stats().shadowDraws, 0);
    EXPECT_EQ(renderer->Stats().instances, static_cast<int>(items.size()));
    // The four tyres share a mesh and a material: one instanced call draws them.
    EXPECT_LE(renderer->Stats().drawCalls, static_cast<int>(items.size()) - 3);
    // The ground is the one item that does not cast, hence one less than the list.
    EXPECT_EQ(renderer->Stats().shadowInstances, static_cast<int>(items.size()) - 1);
    // The top-left corner is sky.
    auto sky = renderer->Environment().skyColor;
    // The first pixel in the buffer is the top-left one, so this also pins the row order. Checking
    // both red and blue would reveal swapped channels, and the margin of 2 allows for rounding to
    // bytes.
    EXPECT_NEAR(px[0], sky.r * 255.0f, 2.0f);
    EXPECT_NEAR(px[2], sky.b * 255.0f, 2.0f);
}

TEST_F(RenderTest, ShadowsDarkenTheImageAndQualityTurnsThemOff) {
    renderer->SetQualityLevel(0);
    Image withShadows = Frame();
    // The last level is the one without shadows; its frame is the reference for the comparisons
    // below.
    renderer->SetQualityLevel(Renderer::QualityLevelCount() - 1);
    EXPECT_FALSE(Renderer::QualityLevelAt(renderer->QualityLevelIndex()).shadows);
    Image without = Frame();
    EXPECT_EQ(renderer->Stats().shadowDraws, 0);
    EXPECT_LT(Luma(withShadows), Luma(without) - 0.5);
    // Medium quality (smaller map, single tap) still casts.
    renderer->SetQualityLevel(1);
    Image medium = Frame();
    EXPECT_LT(Luma(medium), Luma(without) - 0.5);
    // An object that does not receive shadows is lit the same either way... and one that does
    // not cast leaves no shadow: with no casters the image matches the shadowless one.
    for (auto& it : items) it.castShadow = false;
    // Back at level 0 shadows are enabled but nothing casts, so the picture may differ from the
    // shadowless one in fewer than 1% of the pixels: 1296 of 129600 at 480x270.
    renderer->SetQualityLevel(0);
    Image noCasters = Frame();
    EXPECT_LT(Differing(noCasters, without), noCasters.size() / 4 / 100);
}

// Compares images with one feature changed at a time. Multisampling may alter only a small share
// of the pixels, under a fifth, while grading must alter more than half of them.
TEST_F(RenderTest, MultisamplingAndColourGrading) {
    Image plain = Frame();
    renderer->SetMultisampleCount(4);
    EXPECT_EQ(renderer->MultisampleCount(), 4);
    Image msaa = Frame();
    EXPECT_FALSE(Flat(msaa));
    std::size_t edge = Differing(plain, msaa);
    EXPECT_GT(edge, 0u);                       // edges are smoothed
    EXPECT_LT(edge, plain.size() / 4 / 5);     // but the picture is the same
    // An unsupported count is lowered to a supported one, here from 3 to 2.
    renderer->SetMultisampleCount(3);
    EXPECT_EQ(renderer->MultisampleCount(), 2);
    // Multisampling goes off again so that the next frame differs from the plain one by grading
    // alone.
    renderer->SetMultisampleCount(0);
    camera.colorGrading = true;
    Image graded = Frame();
    EXPECT_GT(Differing(plain, graded), plain.size() / 4 / 2);
    // With both on, the samples have to be resolved and the result graded as well; the picture
    // must stay close to the one graded without multisampling.
    renderer->SetMultisampleCount(8);
    Image gradedMsaa = Frame();
    EXPECT_FALSE(Flat(gradedMsaa));
    EXPECT_LT(Differing(graded, gradedMsaa), graded.size() / 4 / 5);
}

// Follows one texture through edits and size limits. UploadedWidth reports the size on the GPU,
// which the limit can make smaller than the 128x128 pixels that SetPixel and GetPixel work on.
TEST_F(RenderTest, TexturesRewrittenEachFrameAndSizeLimit) {
    Texture tex(128, 128, {255, 0, 0, 255}, TextureOptions{false, false, false});
    SurfaceMaterial screen;
    screen.texture = &tex;
    // The item keeps pointers to tex and screen, which are local to this test, so the list must
    // not be drawn after the test body ends.
    items.push_back({&box, &screen, glm::translate(glm::mat4(1.0f), {0.0f, 3.5f, 2.0f}), true, true});
    Image a = Frame();
    EXPECT_EQ(tex.UploadedWidth(), 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) tex.SetPixel(x, y, {0, 0, 255, 255});
    }
    EXPECT_EQ(tex.GetPixel(5, 7), glm::u8vec4(0, 0, 255, 255));
    // SetPixel edits the pixels in memory; Apply marks the end of the batch, so 16384 edits do not
    // cost an upload each.
    tex.Apply();
    Image b = Frame();
    EXPECT_GT(Differing(a, b), 100u);
    std::uint64_t uploads = tex.UploadCount();
    Frame();
    EXPECT_EQ(tex.UploadCount(), uploads);  // no change, no upload
    // Each step of the limit halves the size: 128 >> 1 is 64 and 128 >> 3 is 16. A frame is drawn
    // after each change before the uploaded size is checked.
    renderer->SetTextureSizeLimit(1);
    Frame();
    EXPECT_EQ(tex.UploadedWidth(), 64);
    EXPECT_EQ(tex.UploadedHeight(), 64);
    renderer->SetTextureSizeLimit(3);
    Frame();
    EXPECT_EQ(tex.UploadedWidth(), 16);
    // Returning to full size works because the limit leaves the full picture in memory untouched.
    renderer->SetTextureSizeLimit(0);
    Frame();
    EXPECT_EQ(tex.UploadedWidth(), 128);
    EXPECT_EQ(renderer->TextureSizeLimit(), 0);
}

TEST_F(RenderTest, MipmapsAreBuiltOnTheCpu) {
    Texture tex(64, 32);  // mipmapped by default
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Columns alternate between 0 and 255 in red, with blue the opposite. The first
            // halving averages neighbouring columns to about 128 and later ones keep that value,
            // while green stays at exactly 100.
            std::uint8_t v = (x % 2) ? 255 : 0;
            tex.SetPixel(x, y, {v, 100, static_cast<std::uint8_t>(255 - v), 255});
        }
    }
    tex.Apply();
    GLint maxLevel = 0;
    // These queries read whichever texture is bound to GL_TEXTURE_2D, so the test relies on Apply
    // having uploaded tex and left it bound.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    // The sizes are 64x32, 32x16, 16x8, 8x4, 4x2, 2x1 and 1x1, which makes the last level number
    // 6.
    EXPECT_EQ(maxLevel, 6);  // 64x32 .. 1x1
    std::uint8_t last[4] = {0, 0, 0, 0};
    // Level 6 is a single RGBA texel, exactly the four bytes that the array holds.
    glGetTexImage(GL_TEXTURE_2D, 6, GL_RGBA, GL_UNSIGNED_BYTE, last);
    EXPECT_NEAR(last[0], 128, 2);
    EXPECT_EQ(last[1], 100);
    EXPECT_NEAR(last[2], 128, 2);
    GLint w1 = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w1);
    EXPECT_EQ(w1, 32);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderTest, TrailsAndParticlesDraw) {
    Image before = Frame();
    TrailStrip trail;
    trail.width = 0.4f;
    // Lays 30 points from x = -4 to 4.7 and z = 3 to 4.45, in front of the car as the camera sees
    // it.
    for (int i = 0; i < 30; ++i) trail.AddPoint({-4.0f + 0.3f * i, 0.0f, 3.0f + 0.05f * i});
    ParticleSystem smoke;
    smoke.position = {2.0f, 0.5f, 2.5f};
    smoke.Emit(60);
    // A third of a second of simulation lets the particles spread out before they are drawn.
    for (int i = 0; i < 20; ++i) smoke.Update(1.0f / 60.0f);
    const TrailStrip* trails[] = {&trail};
    const ParticleSystem* emitters[] = {&smoke};
    // The lists hold pointers to the local trail and emitter, which therefore have to live until
    // Frame returns.
    FxList fx{trails, emitters, {}};
    Image after = Frame(fx);
    EXPECT_GT(renderer->Stats().fxVertices, 0);
    EXPECT_GT(Differing(before, after), 200u);
}

// Draws the scene at reduced sizes, combined with multisampling, edge smoothing and grading, and
// compares it with the full-size picture. A scaled image that filled only part of the window would
// break the pixel and brightness limits.
TEST_F(RenderTest, ASceneScaleDrawsTheSamePictureSmallerAcrossTheWholeWindow) {
    const Image plain = Frame();
    camera.colorGrading = true;
    const Image gradedPlain = Frame();
    const struct {
        float scale;
        int samples;
        bool smoothing, grading;
        glm::ivec2 target;
    } cases[] = {
        {0.5f, 0, false, false, {240, 135}},
        {0.75f, 4, false, false, {360, 203}},  // resolved at its own size, then scaled up
        {0.5f, 0, true, false, {240, 135}},    // smoothed into a picture of its own size
        {0.5f, 0, false, true, {240, 135}},    // graded at its own size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.samples << " " << c.smoothing
                                        << " " << c.grading);
        renderer->SetSceneScale(c.scale);
        renderer->SetMultisampleCount(c.samples);
        renderer->SetEdgeSmoothing(c.smoothing);
        camera.colorGrading = c.grading;
        const Image scaled = Frame();
        EXPECT_EQ(renderer->TargetSize(), c.target);
        // The same picture over the whole window, only softer along its edges.
        const Image& full = c.grading ? gradedPlain : plain;
        // Some pixels must differ clearly, which shows that scaling really took place, but fewer
        // than a twentieth: 6480 of 129600.
        EXPECT_GT(DifferingBy(full, scaled, 24), 0u);
        EXPECT_LT(DifferingBy(full, scaled, 24), full.size() / 4 / 20);
        EXPECT_NEAR(Luma(scaled), Luma(full), 3.0);
    }
    renderer->SetSceneScale(1.0f);
    renderer->SetMultisampleCount(0);
    renderer->SetEdgeSmoothing(false);
    camera.colorGrading = false;
    // With the settings restored the frame must equal the first one exactly, so no scaled target
    // or filter may linger.
    EXPECT_EQ(Differing(Frame(), plain), 0u);
    EXPECT_EQ(renderer->TargetSize(), glm::ivec2(kW, kH));
}

// Renders two cameras between one BeginFrame and one swap, which Frame cannot do as it draws a
// single camera.
TEST_F(RenderTest, TwoCamerasSplitTheWindow) {
    ViewCamera left = camera, right = camera;
    // Viewports are x, y, width and height as fractions of the window, so the right half becomes
    // pixels 240, 0, 240, 270.
    left.viewport = {0.0f, 0.0f, 0.5f, 1.0f};
    right.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    right.colorGrading = true;
    right.view = glm::lookAt(glm::vec3(-6.0f, 8.0f, -6.0f), glm::vec3(0.0f), glm::vec3(0, 1, 0));
    glm::ivec2 size = window->DrawableSize();
    renderer->BeginFrame(size);
    renderer->Render(left, items);
    renderer->Render(right, items);
    // The counters run on over both Render calls; BeginFrame, not Render, starts them afresh.
    EXPECT_EQ(renderer->Stats().cameras, 2);
    EXPECT_EQ(renderer->ViewportPixels(right), glm::ivec4(kW / 2, 0, kW / 2, kH));
    Image px = ReadPixels(size.x, size.y);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    window->Swap();
    EXPECT_FALSE(Flat(px));
    // A camera's own aspect ratio overrides its viewport's.
    ViewCamera wide = camera;
    wide.aspect = 2.0f;
    glm::mat4 p = renderer->Projection(wide);
    glm::mat4 q = renderer->Projection(camera);
    // In a perspective matrix [1][1] is 1/tan(fovY/2) and [0][0] is that divided by the aspect
    // ratio, so their quotient gives the aspect back: 2 for the override and 480/270, about 1.78,
    // without it.
    EXPECT_NEAR(p[1][1] / p[0][0], 2.0f, 1e-4f);
    EXPECT_NEAR(q[1][1] / q[0][0], static_cast<float>(kW) / kH, 1e-3f);
}

TEST_F(RenderTest, ScreenshotPngRoundTrip) {
    Image px = Frame();
    std::string path = (std::filesystem::temp_directory_path() /
                        ("baydrive_shot_" + std::to_string(::getpid()) + ".png"))
                           .string();
    std::string err;
    ASSERT_TRUE(WritePng(path, kW, kH, px, &err)) << err;
    int w = 0, h = 0;
    Image back;
    ASSERT_TRUE(ReadPng(path, &w, &h, &back, &err)) << err;
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    // Compares the alpha bytes too, which Flat and Differing leave out.
    EXPECT_EQ(back, px);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, WindowResizeVsyncAndFullscreen) {
    window->SetSize(400, 300);
    // Lets SDL take in the window system's events, so that the size read next is the new one.
    SDL_PumpEvents();
    EXPECT_EQ(window->Size(), glm::ivec2(400, 300));
    Image px = Frame();
    EXPECT_EQ(px.size(), 400u * 300u * 4u);
    // The target follows the size given to BeginFrame, so a resize needs no separate call to the
    // renderer.
    EXPECT_EQ(renderer->TargetSize(), glm::ivec2(400, 300));
    window->SetVSync(1);
    EXPECT_EQ(window->VSync(), 1);
    window->SetVSync(0);
    EXPECT_EQ(window->VSync(), 0);
    window->SetFullscreen(true);
    SDL_PumpEvents();
    // Drawn only to show that a frame in fullscreen raises no GL error; its size depends on the
    // display and is not checked.
    Frame();
    window->SetFullscreen(false);
    SDL_PumpEvents();
    EXPECT_FALSE(window->Fullscreen());
    Image again = Frame();
    EXPECT_FALSE(Flat(again));
}

TEST_F(RenderTest, RimStylesAndCarsCloseUp) {
    // Five wheels side by side, seen from their outer face, and a row of sample cars behind.
    std::vector<Mesh> meshes;
    std::vector<DrawItem> close;
    // The draw items point into this vector, so it must not reallocate while it grows. Two meshes
    // go in per rim style and two per car body, and their total has to stay within the 64
    // reserved.
    meshes.reserve(64);
    SurfaceMaterial alloy;
    alloy.baseColor = {0.8f, 0.8f, 0.85f, 1.0f};
    alloy.metallic = 1.0f;
    alloy.smoothness = 0.7f;
    for (int i = 0; i < kRimStyleCount; ++i) {
        WheelParams wp;
        wp.rim = static_cast<RimStyle>(i);
        WheelMeshData w = MakeWheel(wp);
        meshes.emplace_back(w.tyre);
        meshes.emplace_back(w.rim);
        // The wheels stand 0.8 apart along Z: style 0 at -1.6, style 2 at 0 and style 4 at 1.6.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {0.0f, 0.4f, -1.6f + 0.8f * i});
        close.push_back({&meshes[meshes.size() - 2], &dark, m, true, true});
        close.push_back({&meshes.back(), &alloy, m, true, true});
    }
    auto bodies = CarBodyShapes();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        CarBodyMeshData car = MakeCarBody(bodies[i]);
        meshes.emplace_back(car.body);
        meshes.emplace_back(car.glass);
        // Eight cars to a row: i = 9 gives row 1 and column 1, so x = -12 and z = -10.5. Both the
        // division and the remainder must be done on whole numbers, before the cast.
        glm::mat4 m = glm::translate(glm::mat4(1.0f),
                                     {-6.0f - 6.0f * static_cast<float>(i / 8),
                                      0.0f, -14.0f + 3.5f * static_cast<float>(i % 8)});
        m = glm::rotate(m, 1.5708f, glm::vec3(0, 1, 0));
        close.push_back({&meshes[meshes.size() - 2], &red, m, true, true});
        close.push_back({&meshes.back(), &dark, m, true, true});
    }
    close.push_back({&ground, &groundMat, glm::mat4(1.0f), false, true});
    // Replaces the fixture's scene, since Frame draws items.
    items = close;
    camera.view = glm::lookAt(glm::vec3(3.2f, 1.2f, 0.0f), glm::vec3(0.0f, 0.4f, 0.0f),
                              glm::vec3(0, 1, 0));
    camera.fovY = 50.0f;
    // The light travels towards -X, so it falls on the sides that face the camera at +X.
    renderer->Environment().sun.direction = {-0.6f, -0.8f, 0.2f};
    Image px = Frame();
    EXPECT_FALSE(Flat(px));
    // The second view steps back and looks over the wheels to the rows of cars.
    camera.view = glm::lookAt(glm::vec3(8.0f, 6.0f, 0.0f), glm::vec3(-9.0f, 0.5f, 0.0f),
                              glm::vec3(0, 1, 0));
    camera.fovY = 70.0f;
    Image cars = Frame();
    EXPECT_FALSE(Flat(cars));
}

// Uses no fixture: RunRenderBench is given only options, of which the mesh count keeps its default
// and must yield 200 draw items.
TEST(RenderBench, SmallRunProducesAnImage) {
    RenderBenchOptions o;
    o.width = 320;
    o.height = 180;
    o.warmupFrames = 1;
    o.frames = 3;
    RenderBenchResult r = RunRenderBench(o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.drawItems, 200);
    EXPECT_EQ(r.frames, 3);
    EXPECT_FALSE(r.flatImage);
    EXPECT_EQ(r.width, 320);
    EXPECT_GT(r.lastStats.shadowInstances, 50);
    // Fewer calls than instances means that the shadow pass batches repeated meshes too.
    EXPECT_LT(r.lastStats.shadowDraws, r.lastStats.shadowInstances);
}

}  // namespace
}  // namespace bd
