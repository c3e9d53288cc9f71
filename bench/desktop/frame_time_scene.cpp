// The window frame-time benchmark's scene: 200 lit, shadow-casting meshes on a ground plane
// under a sun, seen by a slowly circling camera, with a full settings-style panel of widgets
// over it. Runs it in the desktop front-end at 1280x720 for FRAMES frames with --stats.
//
//   frame_time_scene [FRAMES]      (default 600)
//
// Environment: BAYDRIVE_BENCH_MSAA (multisample count, default 0), BAYDRIVE_BENCH_QUALITY
// (quality level, default 0 = shadows at their best), BAYDRIVE_BENCH_PNG (a path: keep the
// last frame).

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

constexpr int kMeshes = 200;

// Circles the camera around the scene's centre, always looking at it.
class Orbit : public Component {
    BD_COMPONENT(Orbit)
  public:
    void Update() override {
        // The angle follows the engine's time, not a frame count. At 0.15 radians a second a full
        // circle takes about 42 seconds.
        float a = static_cast<float>(time().time) * 0.15f;
        glm::vec3 eye(std::sin(a) * 34.f, 16.f, -std::cos(a) * 34.f);
        gameObject().transform.position = eye;
        // The vector from the eye to the point (0, 2, 0), so the view centres slightly above the
        // ground.
        gameObject().transform.rotation = LookRotation(-eye + glm::vec3(0, 2, 0));
    }
};

void BuildMeshes(Scene& s) {
    auto ground = s.CreateObject("Ground")->AddComponent<MeshRenderer>(
        std::make_shared<const MeshData>(MakePlane(120, 120, 4)),
        MakeMaterial("Ground", {0.42f, 0.5f, 0.38f, 1.f}, 0.f, 0.2f));
    // Leaves the 200 props as the shadow casters.
    ground->castShadows = false;

    // Meshes and materials are shared by pointer: the 200 props use these four shapes and the five
    // materials below.
    const std::shared_ptr<const MeshData> shapes[] = {
        std::make_shared<const MeshData>(MakeBox({1.6f, 1.6f, 1.6f})),
        std::make_shared<const MeshData>(MakeCylinder(0.8f, 2.4f, 24)),
        std::make_shared<const MeshData>(MakeRamp(2.f, 3.f, 1.2f)),
        std::make_shared<const MeshData>(MakeBox({1.8f, 1.2f, 4.2f})),
    };
    const glm::vec4 colours[] = {{0.85f, 0.2f, 0.15f, 1},
                                 {0.2f, 0.45f, 0.85f, 1},
                                 {0.95f, 0.8f, 0.2f, 1},
                                 {0.3f, 0.75f, 0.4f, 1},
                                 {0.8f, 0.8f, 0.82f, 1}};
    std::shared_ptr<Material> materials[5];
    for (int m = 0; m < 5; ++m)
        materials[m] = MakeMaterial("Prop" + std::to_string(m), colours[m], m == 4 ? 0.8f : 0.f,
                                    0.3f + 0.1f * static_cast<float>(m));
    for (int i = 0; i < kMeshes; ++i) {
        GameObject* o = s.CreateObject("Prop" + std::to_string(i));
        // A grid of 20 columns and 10 rows centred on the origin: x runs from -28.5 to 28.5 in
        // steps of 3, z from -22.5 to 22.5 in steps of 5.
        int col = i % 20, row = i / 20;
        o->transform.position = {(static_cast<float>(col) - 9.5f) * 3.f, 1.2f,
                                 (static_cast<float>(row) - 4.5f) * 5.f};
        // 37 shares no factor with 360, so no two of the 200 props get the same heading; prop 10,
        // for example, turns by 370 % 360 = 10 degrees.
        o->transform.rotation = EulerDegrees(0, static_cast<float>(i * 37 % 360), 0);
        // The shape changes with each prop and the material after every four, so prop 7 gets shape
        // 3 and material 1. The 20 pairs repeat after 20 props, which is one row, so each column
        // holds one pair ten times.
        o->AddComponent<MeshRenderer>(shapes[i % 4], materials[(i / 4) % 5]);
    }

    GameObject* sun = s.CreateObject("Sun");
    sun->transform.rotation = EulerDegrees(50, -30, 0);
    sun->AddComponent<Light>();
    GameObject* camera = s.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    // `Orbit` moves the object it is attached to, so it has to sit on the camera's own object.
    camera->AddComponent<Orbit>();
}

// Lays out the widgets as a fixed picture. No handlers are attached here, so a toggle such as
// "Vertical sync" does not change the render settings made in `main`. The top bar and the money
// text are made without the panel as parent; the other widgets are given it.
void BuildPanel(Scene& s) {
    using ui::At;
    GameObject* panel =
        &ui::MakePanel(s, "Panel", At(Anchor::Center, 0, 20, 900, 560), {0.08f, 0.1f, 0.14f, 0.9f})
             ->gameObject();
    ui::MakeImage(s, "TopBar", At(Anchor::Top, 0, 40, 1280, 80), {0.1f, 0.12f, 0.16f, 0.9f});
    ui::MakeText(s, "Money", "12,450 $", At(Anchor::TopLeft, 120, 40, 200, 50), nullptr, 28);
    ui::MakeText(s, "Title", "Settings", At(Anchor::Center, 0, -220, 600, 60), panel, 40);
    const char* toggles[] = {"Ambient sound", "Shafts", "Colour grading",
                             "Show FPS",      "Bloom",  "Vertical sync"};
    // Rows are 52 apart, from -150 to 110. Even rows start switched on, so both toggle states are
    // drawn.
    for (int i = 0; i < 6; ++i)
        ui::MakeToggle(s, toggles[i], toggles[i],
                       At(Anchor::Center, -250, -150 + 52 * static_cast<float>(i), 320, 44), panel)
            ->SetIsOnWithoutNotify(i % 2 == 0);
    const char* drops[] = {"Quality", "Anti-aliasing", "Textures"};
    // Each label and its dropdown use the same vertical offset, -150, -80 and -10, so the two
    // calls must change together to stay in line.
    for (int i = 0; i < 3; ++i) {
        ui::MakeText(s, std::string(drops[i]) + "Label", drops[i],
                     At(Anchor::Center, 80, -150 + 70 * static_cast<float>(i), 200, 44), panel, 24)
            ->align = TextAlign::Left;
        ui::MakeDropdown(s, drops[i], {"High", "Medium", "Low"},
                         At(Anchor::Center, 290, -150 + 70 * static_cast<float>(i), 220, 48),
                         panel);
    }
    // The sliders start at 0.3 and 0.7 of their 0 to 1 range.
    for (int i = 0; i < 2; ++i)
        ui::MakeSlider(s, "Volume" + std::to_string(i),
                       At(Anchor::Center, 180, 70 + 50 * static_cast<float>(i), 420, 32), 0, 1,
                       panel)
            ->SetValueWithoutNotify(0.3f + 0.4f * static_cast<float>(i));
    for (int i = 0; i < 3; ++i)
        ui::MakeImage(s, "Bar" + std::to_string(i),
                      At(Anchor::Center, -250, 150 + 24 * static_cast<float>(i), 320, 16),
                      {0.3f, 0.85f, 0.35f, 1}, panel)
            ->filled = true;
    ui::MakeInputField(s, "Nick", "Nickname", At(Anchor::Center, 180, 180, 420, 52), panel);
    const char* buttons[] = {"High", "Medium", "Low", "Close"};
    // Centres run from -300 to 300 in steps of 200; at 180 wide, neighbouring buttons are 20
    // apart.
    for (int i = 0; i < 4; ++i)
        ui::MakeButton(s, buttons[i], buttons[i],
                       At(Anchor::Center, -300 + 200 * static_cast<float>(i), 250, 180, 56), panel);
}

// The fallback is used only when the variable is unset. A value that is empty or does not start
// with a number gives 0 from `atoi`.
int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

}  // namespace
}  // namespace bd

int main(int argc, char** argv) {
    bd::Engine engine;
    engine.render.vSyncCount = 0;  // measure the frame's work, not the display's refresh
    engine.render.adaptiveQuality = false;  // the frame at the settings asked for
    engine.render.antiAliasing = bd::EnvInt("BAYDRIVE_BENCH_MSAA", 0);
    engine.render.qualityLevel = bd::EnvInt("BAYDRIVE_BENCH_QUALITY", 0);
    engine.RegisterScene("FrameTime", [](bd::Scene& s) {
        bd::BuildMeshes(s);
        bd::BuildPanel(s);
    });
    bd::DesktopOptions options;
    // At least two frames are run: an argument of 0, a negative one or one that is not a number
    // ends up as 2, not as the default 600.
    options.frames = argc > 1 ? std::max(2L, std::atol(argv[1])) : 600;
    options.stats = true;
    if (const char* png = std::getenv("BAYDRIVE_BENCH_PNG")) options.screenshot = png;
    return bd::RunDesktop(engine, options);
}
