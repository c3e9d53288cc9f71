/*
 * Draws small test scenes, and the game's own ones, in a real GL window and judges the result by
 * the colours of a few pixels. A test builds its scene through Load, may then change objects
 * directly, and calls Shot, which draws without stepping the engine and returns the picture for At
 * and the colour checks. Shot needs an active scene, so a load followed by a frame has to come
 * first. The renderer and drawer live through all shots of a test, so what they keep from one shot
 * can affect the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/desktop/SceneDraw.h"
#include "platform/desktop/render/GlWindow.h"
#include "platform/desktop/render/Renderer.h"
#include "platform/desktop/render/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/GameScenes.h"
#include "support/Require.h"
#include "support/TestWindow.h"

namespace bd {
namespace {

using Image = std::vector<std::uint8_t>;

// A window and a scene drawer over an in-memory engine whose scene the test builds.
class SceneDrawTest : public ::testing::Test {
  protected:
    static constexpr int kW = 320, kH = 180;

    void SetUp() override {
        ASSERT_TRUE(test::OpenTestWindow(window, kW, kH));
        renderer = std::make_unique<gl::Renderer>();
        draw = std::make_unique<SceneDraw>(*renderer);
        engine.render.antiAliasing = 0;
    }

    // The drawer was built over a reference to the renderer, so it has to go first. The window is
    // released later, with the fixture's members.
    void TearDown() override {
        draw.reset();  // GL objects go while the context lives
        renderer.reset();
    }

    // Loading only requests the switch: the first frame makes it and the second is the scene's own
    // first. The build function has run by the time this returns, so pointers it stored in the
    // test's locals can be used straight after.
    Scene& Load(std::function<void(Scene&)> build) {
        engine.RegisterScene("Test", std::move(build));
        engine.LoadScene("Test");
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
        return test::Require(engine.activeScene(), "no scene is active after loading it");
    }

    Image Shot() {
        glm::ivec2 size = window->DrawableSize();
        draw->Draw(engine, *engine.activeScene(), size);
        // The pixels are read before the swap because the back buffer's contents are undefined
        // after it.
        Image px = gl::ReadPixels(size.x, size.y);
        window->Swap();
        // BAYDRIVE_TEST_SHOTS=DIR keeps every frame as a PNG for looking at.
        if (const char* dir = std::getenv("BAYDRIVE_TEST_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            gl::WritePng(std::string(dir) + "/SceneDraw_" + info->name() + "_" +
                             std::to_string(shot++) + ".png",
                         size.x, size.y, px);
        }
        return px;
    }

    // Takes fractions of the picture from 0 to 1, scaled by size - 1 so that 1 lands on the last
    // pixel. At 320 x 180, (0.5, 0.5) gives x = 159 and y = 89, and so byte (89 * 320 + 159) * 4 =
    // 114556.
    glm::ivec3 At(const Image& px, float fx, float fy) const {
        glm::ivec2 size = window->DrawableSize();
        int x = static_cast<int>(fx * (size.x - 1)), y = static_cast<int>(fy * (size.y - 1));
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * size.x + x) * 4];
        return {p[0], p[1], p[2]};
    }

    // One channel must pass 80 and be more than twice each of the others, so lighting may dim a
    // box without changing the answer, while grey, white and black match none of the three: (90,
    // 40, 40) is reddish, (90, 45, 40) is not.
    static bool Reddish(glm::ivec3 c) { return c.r > 80 && c.r > 2 * c.g && c.r > 2 * c.b; }
    static bool Bluish(glm::ivec3 c) { return c.b > 80 && c.b > 2 * c.r && c.b > 2 * c.g; }
    static bool Greenish(glm::ivec3 c) { return c.g > 80 && c.g > 2 * c.r && c.g > 2 * c.b; }

    static GameObject* AddBox(Scene& s, const std::string& name, glm::vec3 at, glm::vec4 colour) {
        GameObject* o = s.CreateObject(name);
        o->transform.position = at;
        o->AddComponent<MeshRenderer>(std::make_shared<const MeshData>(MakeBox({1, 1, 1})),
                                      MakeMaterial(name, colour));
        return o;
    }

    // lookAt has to differ from at, as their difference is the viewing direction.
    static Camera* AddCamera(Scene& s, glm::vec3 at, glm::vec3 lookAt) {
        GameObject* o = s.CreateObject("Main Camera");
        o->tag = "MainCamera";
        o->transform.position = at;
        o->transform.rotation = LookRotation(lookAt - at);
        return o->AddComponent<Camera>();
    }

    Engine engine;
    std::unique_ptr<gl::GlWindow> window;
    std::unique_ptr<gl::Renderer> renderer;
    std::unique_ptr<SceneDraw> draw;
    int shot = 0;
};

TEST_F(SceneDrawTest, BoxInFrontOfTheCameraFillsTheCentreAndRightIsPlusX) {
    Load([](Scene& s) {
        AddCamera(s, {0, 0, -6}, {0, 0, 0});
        AddBox(s, "red", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
        AddBox(s, "green", {2.5f, 0, 0}, {0.1f, 0.9f, 0.1f, 1});
        s.CreateObject("sun")->AddComponent<Light>();
    });
    Image px = Shot();
    EXPECT_TRUE(Reddish(At(px, 0.5f, 0.5f)));
    // The scene's +X (the way cars steer when turning right) is the right of the picture.
    EXPECT_TRUE(Greenish(At(px, 0.5f + 0.5f * 2.5f / 6.0f / 0.577f / (16.0f / 9.0f), 0.5f)));
    // The sample points are the green box's centre and its mirror image. 2.5 / 6 is the slope to
    // the box, which 0.577 (about tan 30 degrees) and the 16:9 aspect turn into 0.406 of half the
    // width, so 0.703 and 0.297 of the picture.
    EXPECT_FALSE(Greenish(At(px, 0.5f - 0.5f * 2.5f / 6.0f / 0.577f / (16.0f / 9.0f), 0.5f)));
}

// The blue box stands behind the red one, so it would come into view if only hiding the red one
// worked. The two are switched off by different means, one by its object and the other by its
// component.
TEST_F(SceneDrawTest, HiddenOrDisabledRenderersAreNotDrawn) {
    GameObject* hidden = nullptr;
    GameObject* disabled = nullptr;
    Load([&](Scene& s) {
        AddCamera(s, {0, 0, -6}, {0, 0, 0});
        hidden = AddBox(s, "hidden", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
        disabled = AddBox(s, "disabled", {0, 0, 1}, {0.1f, 0.1f, 0.9f, 1});
    });
    hidden->SetActive(false);
    disabled->GetComponent<MeshRenderer>()->SetEnabled(false);
    glm::ivec3 centre = At(Shot(), 0.5f, 0.5f);
    EXPECT_FALSE(Reddish(centre));
    EXPECT_FALSE(Bluish(centre));
}

TEST_F(SceneDrawTest, AppliedTextureChangesShowAndUnappliedOnesWait) {
    auto image = std::make_shared<TextureImage>(8, 8, glm::vec4(1, 0, 0, 1));
    Load([&](Scene& s) {
        AddCamera(s, {0, 0, -3}, {0, 0, 0});
        GameObject* box = AddBox(s, "box", {0, 0, 0}, {1, 1, 1, 1});
        box->transform.scale = glm::vec3(3);
        box->GetComponent<MeshRenderer>()->material()->texture = image;
    });
    EXPECT_TRUE(Reddish(At(Shot(), 0.5f, 0.5f)));
    image->Fill({0, 0, 1, 1});
    EXPECT_TRUE(Reddish(At(Shot(), 0.5f, 0.5f)));  // written, not applied yet
    image->Apply();
    EXPECT_TRUE(Bluish(At(Shot(), 0.5f, 0.5f)));
    image->SetPixel(3, 3, {0, 1, 0, 1});
    image->Fill({0, 1, 0, 1});
    image->Apply();
    EXPECT_TRUE(Greenish(At(Shot(), 0.5f, 0.5f)));
}

// Unlike a texture image, a material needs no Apply: its colour is changed through the shared
// pointer that the renderer component holds.
TEST_F(SceneDrawTest, MaterialColourChangesShowAtTheNextFrame) {
    std::shared_ptr<Material> paint;
    Load([&](Scene& s) {
        AddCamera(s, {0, 0, -6}, {0, 0, 0});
        paint = AddBox(s, "box", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1})
                    ->GetComponent<MeshRenderer>()
                    ->materials.front();
    });
    EXPECT_TRUE(Reddish(At(Shot(), 0.5f, 0.5f)));
    paint->color = {0.1f, 0.1f, 0.9f, 1};
    EXPECT_TRUE(Bluish(At(Shot(), 0.5f, 0.5f)));
}

TEST_F(SceneDrawTest, AReplacedMeshAndAForgottenCacheDrawAfresh) {
    MeshRenderer* box = nullptr;
    Load([&](Scene& s) {
        AddCamera(s, {0, 0, -6}, {0, 0, 0});
        box = AddBox(s, "red", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1})->GetComponent<MeshRenderer>();
    });
    // At 0.3 of the width the view line meets the boxes' front plane, 5.5 from the camera, about
    // 2.26 to the side of the centre: outside the unit box, which reaches 0.5, and inside the
    // wider one, which reaches 2.5.
    EXPECT_FALSE(Reddish(At(Shot(), 0.3f, 0.5f)));
    box->mesh = std::make_shared<const MeshData>(MakeBox({5, 1, 1}));  // wider
    EXPECT_TRUE(Reddish(At(Shot(), 0.3f, 0.5f)));
    draw->Forget();
    EXPECT_TRUE(Reddish(At(Shot(), 0.3f, 0.5f)));
}

TEST_F(SceneDrawTest, TrailsAndParticlesAreDrawn) {
    TrailRenderer* trail = nullptr;
    ParticleEmitter* smoke = nullptr;
    Load([&](Scene& s) {
        // The small z offset keeps the view off the exact vertical, where a world up axis gives no
        // sideways direction.
        AddCamera(s, {0, 8, -0.01f}, {0, 0, 0});  // looking down at the origin
        trail = s.CreateObject("skid")->AddComponent<TrailRenderer>();
        GameObject* puff = s.CreateObject("smoke");
        puff->transform.position = {-3, 0, 0};  // to the left of the picture
        smoke = puff->AddComponent<ParticleEmitter>();
    });
    trail->strip.width = 1.0f;
    trail->strip.color = {0, 0, 0, 1};
    trail->strip.AddPoint({0, 0, -3});
    trail->strip.AddPoint({0, 0, 3});
    // Equal start and end values make the puffs' size and colour the same at whatever age they are
    // drawn.
    smoke->particles.settings.startSize = smoke->particles.settings.endSize = 2.0f;
    smoke->particles.settings.startColor = smoke->particles.settings.endColor = {1, 1, 1, 1};
    smoke->particles.settings.startSpeed = 0;
    smoke->particles.Emit(20);
    engine.Frame(1.0 / 60.0);
    Image px = Shot();
    // The left sample aims at the smoke as the box test aims at its box: 3 units aside seen from 8
    // above is 0.365 of half the width, which puts it at 0.317 of the picture.
    glm::ivec3 centre = At(px, 0.5f, 0.5f),
               left = At(px, 0.5f - 3.0f / 8.0f / 0.577f / 1.78f / 2.0f, 0.5f);
    EXPECT_LT(centre.r + centre.g + centre.b, 150);  // the dark strip
    EXPECT_GT(left.r + left.g + left.b, 600);        // the white puff
}

TEST_F(SceneDrawTest, WithoutACameraTheOriginIsInView) {
    Load([](Scene& s) { AddBox(s, "red", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1}); });
    EXPECT_TRUE(Reddish(At(Shot(), 0.5f, 0.5f)));
}

// The camera that draws last is created first, so drawing in creation order would let the full
// view cover its half. The red box, scaled to 4, has its front 1 unit from the full-view camera
// and fills that view, so blue at 0.75 can only come from the other one.
TEST_F(SceneDrawTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Load([](Scene& s) {
        AddBox(s, "red", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1})->transform.scale = glm::vec3(4);
        AddBox(s, "blue", {0, 0, 20}, {0.1f, 0.1f, 0.9f, 1});
        Camera* late = AddCamera(s, {0, 0, 17}, {0, 0, 20});
        late->depth = 1;
        late->rect = {0.5f, 0, 0.5f, 1};  // right half, over the full view below
        AddCamera(s, {0, 0, -3}, {0, 0, 0})->depth = -1;
    });
    Image px = Shot();
    EXPECT_TRUE(Reddish(At(px, 0.25f, 0.5f)));
    EXPECT_TRUE(Bluish(At(px, 0.75f, 0.5f)));
}

// The picture is not looked at: one shot carries the scene's light and the engine's settings into
// the renderer, where they are read back. A pitch of 90 degrees turns the light's forward axis
// straight down, hence y = -1.
TEST_F(SceneDrawTest, SceneLightAndRenderSettingsReachTheRenderer) {
    Load([](Scene& s) {
        AddCamera(s, {0, 0, -6}, {0, 0, 0});
        GameObject* sun = s.CreateObject("sun");
        sun->transform.rotation = EulerDegrees(90, 0, 0);
        Light* l = sun->AddComponent<Light>();
        l->intensity = 0.7f;
    });
    engine.render.qualityLevel = 2;
    engine.render.antiAliasing = 2;
    engine.render.masterTextureLimit = 1;
    Shot();
    EXPECT_NEAR(renderer->Environment().sun.direction.y, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(renderer->Environment().sun.intensity, 0.7f);
    EXPECT_EQ(renderer->QualityLevelIndex(), 2);
    EXPECT_EQ(renderer->TextureSizeLimit(), 1);
    renderer->SetTextureSizeLimit(0);
}

// The colour-grading effect grades its own camera, and the cameras that have none of their own
// follow the main camera's.
TEST_F(SceneDrawTest, ColourGradingFollowsTheMainCamerasEffect) {
    // Both cameras stand at the same place and look the same way, along (0, -1, 6), so without
    // grading the two halves show the same picture.
    Camera* main = nullptr;
    Camera* other = nullptr;
    Load([&](Scene& s) {
        main = AddCamera(s, {0, 1, -6}, {0, 0, 0});
        main->rect = {0.f, 0.f, 0.5f, 1.f};
        main->gameObject().AddComponent<ColorGradingEffect>()->SetEnabled(false);
        GameObject* second = s.CreateObject("Bonnet Camera");
        second->transform.position = {0, 1, -6};
        second->transform.rotation = LookRotation(glm::vec3(0, -1, 6));
        other = second->AddComponent<Camera>();
        other->rect = {0.5f, 0.f, 0.5f, 1.f};
        AddBox(s, "red", {0, 0, 0}, {0.6f, 0.3f, 0.3f, 1});
    });
    // At a width of 320 the samples fall on columns 79 and 239, which is column 79 of each 160
    // pixel half, so exact equality can be asked for.
    auto halves = [&] {
        Image px = Shot();
        return std::pair{At(px, 0.25f, 0.5f), At(px, 0.75f, 0.5f)};
    };
    const auto plain = halves();
    EXPECT_EQ(plain.first, plain.second);
    main->gameObject().GetComponent<ColorGradingEffect>()->SetEnabled(true);
    const auto graded = halves();
    EXPECT_NE(graded.first, plain.first);
    EXPECT_EQ(graded.second, graded.first) << "the second camera follows the main one";
    // An effect that is present but switched off still counts as the camera's own, so this half
    // returns to the ungraded colour while the main one stays graded.
    other->gameObject().AddComponent<ColorGradingEffect>()->SetEnabled(false);
    const auto own = halves();
    EXPECT_EQ(own.first, graded.first);
    EXPECT_EQ(own.second, plain.second) << "a camera's own effect holds";
}

// Every scene of the game puts a lit world behind its widgets: more than the sky's one colour.
TEST_F(SceneDrawTest, EveryGameSceneDrawsAWorld) {
    RegisterGameScenes(engine);
    engine.store.WriteInt("NicknameWindow", 1);
    for (const char* name :
         {"Startup", "Garage", "Levels", "Shop", "Day_Car_Parking", "Day_Car", "Day_Scene"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine.LoadScene(name));
        engine.Frame(1.0 / 60.0);  // switches to the scene
        engine.Frame(1.0 / 60.0);  // its first frame: the car is placed, the camera follows
        ASSERT_EQ(engine.activeScene()->name(), name);
        Image px = Shot();
        const glm::ivec3 sky = glm::ivec3(glm::round(renderer->Environment().skyColor * 255.f));
        std::size_t skyPixels = 0;
        for (std::size_t i = 0; i < px.size(); i += 4)
            if (glm::abs(glm::ivec3(px[i], px[i + 1], px[i + 2]) - sky) == glm::ivec3(0))
                ++skyPixels;
        // At 320 x 180 there are 57600 pixels, so fewer than 51840 may match the sky exactly.
        EXPECT_LT(skyPixels, px.size() / 4 * 9 / 10);
    }
}

}  // namespace
}  // namespace bd
