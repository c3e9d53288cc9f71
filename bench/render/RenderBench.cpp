/*
 * Builds a driving scene, renders it for a fixed number of frames in its own window and reduces
 * the frame times to median, mean, 95th percentile and worst. BuildScene runs once, after the
 * window exists; then UpdateScene advances the scene before each Render, and the swap ends the
 * timed interval. BenchScene is the shared state, and its draw items point into its own mesh and
 * material vectors, so those must not grow between UpdateScene and Render. Simulated time follows
 * the frame index, not the clock, so slow and fast machines draw the same poses.
 */
#include "render/RenderBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/desktop/render/GlWindow.h"
#include "platform/desktop/render/SurfaceMaterial.h"
#include "platform/desktop/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "content/CarBodies.h"
#include "platform/desktop/render/Screenshot.h"
#include "platform/desktop/render/Texture.h"
#include "platform/render/TrailStrip.h"

namespace bd::gl {


namespace {

using Clock = std::chrono::steady_clock;

// Cars and props refer to meshes and materials by index, which stays valid while BuildScene is
// still growing the vectors. The materials hold plain pointers to the textures, so the textures
// must outlive them.
struct BenchScene {
    std::vector<Mesh> meshes;       // owns everything drawn
    std::vector<SurfaceMaterial> materials;
    std::unique_ptr<Texture> checker;
    std::unique_ptr<Texture> live;  // rewritten every frame (a 128 x 128 dashboard screen)
    struct Car {
        int body, glass, tyre, rims;  // mesh indices
        int paint;                    // material index
        // Wheel centres in the car's own space. The index matters: UpdateScene turns the even
        // wheels round and takes the trail from wheel 3.
        std::array<glm::vec3, 4> wheels;
        // Circle radius, start angle in radians, speed along the circle in units per second, and
        // the tyre radius that turns speed into wheel spin.
        float radius, phase, speed, wheelRadius;
        glm::vec3 centre;
    };
    std::vector<Car> cars;
    struct Prop {
        int mesh, material;
        glm::mat4 model;
    };
    std::vector<Prop> props;
    std::vector<TrailStrip> trails;
    std::vector<ParticleSystem> smoke;
    std::vector<DrawItem> items;
};

// The angle is distance over radius: at speed 8 on radius 16 a car turns 0.5 radians a second. The
// forward vector is the derivative of the position by the angle, so it already has unit length,
// and atan2(x, z) gives the yaw that turns the model's +Z onto it. At a = 0 the car sits on +X,
// faces +Z and has yaw 0.
glm::mat4 CarPose(const BenchScene::Car& c, float t, glm::vec3* forward = nullptr) {
    float a = c.phase + t * c.speed / c.radius;
    glm::vec3 pos = c.centre + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * c.radius;
    glm::vec3 fwd(-std::sin(a), 0.0f, std::cos(a));
    if (forward) *forward = fwd;
    float yaw = std::atan2(fwd.x, fwd.z);
    return glm::rotate(glm::translate(glm::mat4(1.0f), pos), yaw, glm::vec3(0, 1, 0));
}

// With a budget of 200, 199 * 6 / 10 / 10 gives 11 cars, or 110 items; 89 props and the ground
// make up the rest. A budget of 1 or less still draws the ground. The ground has to stay the first
// prop, because UpdateScene turns off shadow casting for item 0.
void BuildScene(BenchScene& s, int meshBudget) {
    auto addMesh = [&](const MeshData& d) {
        s.meshes.emplace_back(d);
        return static_cast<int>(s.meshes.size() - 1);
    };
    auto addMat = [&](SurfaceMaterial m) {
        s.materials.push_back(m);
        return static_cast<int>(s.materials.size() - 1);
    };
    // At most 49 are added (four shared, 40 paints, five for props), so the vector does not
    // reallocate.
    s.materials.reserve(64);

    s.checker = std::make_unique<Texture>(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Squares of 32 pixels, dark where column and row add up to an even number: (0, 0) is
            // dark, (32, 0) is light.
            bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            std::uint8_t g = dark ? 150 : 175;
            s.checker->SetPixel(x, y, {g, static_cast<std::uint8_t>(g + 5), g, 255});
        }
    }
    s.checker->Apply();
    s.live = std::make_unique<Texture>(128, 128, glm::u8vec4{0, 0, 0, 255},
                                       TextureOptions{false, false, true});

    int ground = addMesh(MakePlane(240.0f, 240.0f, 4, 1.0f));
    SurfaceMaterial groundMat;
    groundMat.baseColor = {0.62f, 0.64f, 0.6f, 1.0f};
    groundMat.texture = s.checker.get();
    groundMat.uvScale = {30.0f, 30.0f};
    groundMat.smoothness = 0.15f;
    int groundM = addMat(groundMat);
    s.props.push_back({ground, groundM, glm::mat4(1.0f)});

    SurfaceMaterial glass;
    glass.baseColor = {0.12f, 0.16f, 0.2f, 1.0f};
    glass.smoothness = 0.9f;
    glass.metallic = 0.6f;
    int glassM = addMat(glass);
    SurfaceMaterial rubber;
    rubber.baseColor = {0.09f, 0.09f, 0.09f, 1.0f};
    rubber.smoothness = 0.2f;
    int rubberM = addMat(rubber);
    SurfaceMaterial alloy;
    alloy.baseColor = {0.78f, 0.79f, 0.82f, 1.0f};
    alloy.metallic = 1.0f;
    alloy.smoothness = 0.7f;
    int alloyM = addMat(alloy);
    (void)rubberM;
    (void)alloyM;

    const glm::vec3 paints[8] = {{0.8f, 0.1f, 0.1f}, {0.1f, 0.3f, 0.8f}, {0.95f, 0.75f, 0.1f},
                                 {0.1f, 0.6f, 0.25f}, {0.9f, 0.9f, 0.9f}, {0.15f, 0.15f, 0.17f},
                                 {0.9f, 0.4f, 0.1f},  {0.5f, 0.2f, 0.6f}};
    auto bodies = CarBodyShapes();
    const int carItems = 10;
    // Gives cars about 60% of what the ground leaves, in whole cars. The multiplication has to
    // come first, since 6 / 10 in integers is 0. The clamp catches negative budgets and stops at
    // 40 cars, after which further budget goes to props.
    int nCars = std::clamp((meshBudget - 1) * 6 / 10 / carItems, 0, 40);
    for (int i = 0; i < nCars; ++i) {
        const CarBodyParams& p = bodies[static_cast<std::size_t>(i) % bodies.size()];
        CarBodyMeshData car = MakeCarBody(p);
        WheelParams wp;
        wp.radius = p.wheelRadius;
        wp.rimRadius = p.wheelRadius * 0.66f;
        wp.width = 0.22f;
        wp.rim = static_cast<RimStyle>(i % kRimStyleCount);
        WheelMeshData wheel = MakeWheel(wp);
        BenchScene::Car c;
        // Each car gets four meshes of its own, even when its body shape repeats, while the props
        // share four between them. Tyre and rim are built once per car and drawn four times, which
        // is how four meshes become ten draw items.
        c.body = addMesh(car.body);
        c.glass = addMesh(car.glass);
        c.tyre = addMesh(wheel.tyre);
        c.rims = addMesh(wheel.rim);
        SurfaceMaterial paint;
        paint.baseColor = glm::vec4(paints[i % 8], 1.0f);
        paint.metallic = 0.3f;
        paint.smoothness = 0.75f;
        c.paint = addMat(paint);
        c.wheels = car.wheelCentres;
        c.wheelRadius = p.wheelRadius;
        int ring = i % 3;
        // Rings of radius 9, 16 and 23, all inside the props, which start at 30.
        c.radius = 9.0f + 7.0f * static_cast<float>(ring);
        c.phase = static_cast<float>(i) * 2.39996f;
        c.speed = 4.0f + static_cast<float>(i % 5);
        c.centre = glm::vec3(0.0f);
        s.cars.push_back(c);
    }
    // Props fill the rest of the budget: crates, ramps, poles, barrels round the track.
    int box = addMesh(MakeBox({1.2f, 1.2f, 1.2f}));
    int ramp = addMesh(MakeRamp(3.0f, 5.0f, 1.2f));
    int pole = addMesh(MakeCylinder(0.12f, 4.0f, 12));
    int barrel = addMesh(MakeCylinder(0.45f, 1.0f, 16));
    int crateM = addMat(SurfaceMaterial{{0.65f, 0.45f, 0.25f, 1.0f}, nullptr, {1, 1}, 0.0f, 0.3f});
    int rampM = addMat(SurfaceMaterial{{0.85f, 0.85f, 0.8f, 1.0f}, nullptr, {1, 1}, 0.0f, 0.4f});
    int poleM = addMat(SurfaceMaterial{{0.7f, 0.72f, 0.75f, 1.0f}, nullptr, {1, 1}, 1.0f, 0.6f});
    int barrelM = addMat(SurfaceMaterial{{0.9f, 0.3f, 0.1f, 1.0f}, nullptr, {1, 1}, 0.0f, 0.5f});
    SurfaceMaterial screen;
    screen.texture = s.live.get();
    screen.emission = glm::vec3(0.15f);
    int screenM = addMat(screen);
    int nProps = std::max(0, meshBudget - 1 - nCars * carItems);
    for (int i = 0; i < nProps; ++i) {
        float a = static_cast<float>(i) * 0.7f;
        // Between 30 and 46: the base of 32, a step of 0 to 12, and a wobble of up to 2 either
        // way.
        float r = 32.0f + static_cast<float>(i % 4) * 4.0f + 2.0f * std::sin(static_cast<float>(i));
        glm::vec3 pos(std::cos(a) * r, 0.0f, std::sin(a) * r);
        glm::mat4 m = glm::translate(glm::mat4(1.0f), pos);
        m = glm::rotate(m, a, glm::vec3(0, 1, 0));
        switch (i % 5) {
            // Each lift is half the height given to the mesh above, 0.6 for the 1.2 box and 2.0
            // for the 4.0 pole, so a changed size needs a changed lift. The ramp is placed without
            // one.
            case 0: s.props.push_back({box, crateM, glm::translate(m, {0, 0.6f, 0})}); break;
            case 1: s.props.push_back({ramp, rampM, m}); break;
            case 2: s.props.push_back({pole, poleM, glm::translate(m, {0, 2.0f, 0})}); break;
            case 3: s.props.push_back({barrel, barrelM, glm::translate(m, {0, 0.5f, 0})}); break;
            case 4: s.props.push_back({box, screenM, glm::translate(m, {0, 0.6f, 0})}); break;
        }
    }
    (void)glassM;
    // Trails and smoke are added in pairs, so UpdateScene can check the trail count alone and use
    // one index for both.
    for (int i = 0; i < std::min(nCars, 4); ++i) {
        s.trails.emplace_back();
        ParticleSettings ps;
        s.smoke.emplace_back(ps, static_cast<std::uint32_t>(i + 1));
        s.smoke.back().emitting = true;
    }
}

// Poses are computed afresh from t and gather no rounding drift, but trails and smoke advance by
// dt. It therefore has to run once per frame, in frame order.
void UpdateScene(BenchScene& s, float t, float dt, int frame) {
    s.items.clear();
    for (const auto& p : s.props) {
        s.items.push_back({&s.meshes[static_cast<std::size_t>(p.mesh)],
                           &s.materials[static_cast<std::size_t>(p.material)], p.model, true, true});
    }
    // The ground does not cast.
    if (!s.items.empty()) s.items[0].castShadow = false;
    // Positions 1 to 3 follow from the order of the addMat calls in BuildScene. A material
    // inserted before them there would change the glass and wheels of every car.
    const SurfaceMaterial* glass = &s.materials[1];
    const SurfaceMaterial* rubber = &s.materials[2];
    const SurfaceMaterial* alloy = &s.materials[3];
    for (std::size_t i = 0; i < s.cars.size(); ++i) {
        const auto& c = s.cars[i];
        glm::vec3 fwd;
        glm::mat4 pose = CarPose(c, t, &fwd);
        const SurfaceMaterial* paint = &s.materials[static_cast<std::size_t>(c.paint)];
        s.items.push_back({&s.meshes[static_cast<std::size_t>(c.body)], paint, pose, true, true});
        s.items.push_back({&s.meshes[static_cast<std::size_t>(c.glass)], glass, pose, true, true});
        // Rolling without slip: the distance travelled divided by the tyre radius, in radians.
        float spin = t * c.speed / c.wheelRadius;
        for (int w = 0; w < 4; ++w) {
            glm::mat4 m = glm::translate(pose, c.wheels[static_cast<std::size_t>(w)]);
            // The half turn reverses a wheel's local X axis, so the spin of even wheels is negated
            // to make all four roll the same way. The turn must come before the spin, which then
            // acts about the turned axis.
            if (w % 2 == 0) m = glm::rotate(m, std::numbers::pi_v<float>, glm::vec3(0, 1, 0));
            m = glm::rotate(m, (w % 2 == 0 ? -1.0f : 1.0f) * spin, glm::vec3(1, 0, 0));
            s.items.push_back({&s.meshes[static_cast<std::size_t>(c.tyre)], rubber, m, true, true});
            s.items.push_back({&s.meshes[static_cast<std::size_t>(c.rims)], alloy, m, true, true});
        }
        if (i < s.trails.size()) {
            // The fourth component of 1 makes the pose's translation apply, giving a world
            // position, which is then dropped to ground height for the trail.
            glm::vec3 rear = glm::vec3(pose * glm::vec4(c.wheels[3], 1.0f));
            rear.y = 0.0f;
            s.trails[i].AddPoint(rear);
            s.trails[i].Update(dt);
            s.smoke[i].position = rear + glm::vec3(0, 0.2f, 0);
            s.smoke[i].velocity = fwd * c.speed;
            s.smoke[i].Update(dt);
        }
    }
    // The live texture: a moving bar chart, written pixel by pixel, uploaded each frame.
    Texture& tex = *s.live;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // The height stays within 14 to 114 of 128 rows, so each column shows both colours; at
            // 64, rows 64 to 127 are lit. Adding the frame number slides the wave by one column a
            // frame.
            int h = 64 + static_cast<int>(50.0f * std::sin(0.1f * static_cast<float>(x + frame)));
            bool on = (127 - y) < h;
            tex.SetPixel(x, y, on ? glm::u8vec4{40, 220, 90, 255} : glm::u8vec4{10, 20, 30, 255});
        }
    }
    tex.Apply();
}

}  // namespace

// Without a window it returns early with ok false and the error text. A picture of one colour
// still counts as ok and is reported through flatImage, for the caller to judge.
RenderBenchResult RunRenderBench(const RenderBenchOptions& o) {
    RenderBenchResult r;
    WindowConfig wc;
    wc.title = "Baydrive render bench";
    wc.width = o.width;
    wc.height = o.height;
    wc.resizable = false;
    wc.vsync = o.vsync;
    std::string err;
    auto window = GlWindow::Create(wc, &err);
    if (!window) {
        r.error = err;
        return r;
    }
    r.glRenderer = window->RendererName();
    {
        // The renderer and the scene end with this inner block, while the window still exists,
        // because releasing GL objects needs its context.
        Renderer renderer;
        renderer.SetQualityLevel(o.quality);
        renderer.SetMultisampleCount(o.samples);
        renderer.SetBloom(o.bloom);
        renderer.SetLightShafts(o.shafts);
        renderer.SetProfiling(o.profile);
        std::vector<RenderStats> phases;
        std::vector<double> swaps;
        // Late-afternoon sun behind the camera's start, so shadows fall towards it.
        renderer.Environment().sun.direction = {0.45f, -0.7f, 0.55f};
        BenchScene scene;
        BuildScene(scene, o.meshes);

        ViewCamera cam;
        cam.fovY = 55.0f;
        cam.near = 0.3f;
        cam.far = 400.0f;
        cam.colorGrading = o.colorGrading;

        // A negative warm-up counts as none and at least one frame is measured, so the last-frame
        // capture runs and frameMs is not empty.
        const int total = std::max(0, o.warmupFrames) + std::max(1, o.frames);
        const float dt = 1.0f / 60.0f;
        // Started after BuildScene, so that building the scene is not timed even without warm-up
        // frames.
        auto last = Clock::now();
        std::vector<TrailStrip*> trails;
        std::vector<ParticleSystem*> smoke;
        // These pointers stay good for the whole run because nothing is added to either vector
        // after BuildScene.
        for (auto& t : scene.trails) trails.push_back(&t);
        for (auto& p : scene.smoke) smoke.push_back(&p);
        for (int f = 0; f < total; ++f) {
            SDL_Event ev;
            // Events are drained and dropped, so a close request does not cut the run short.
            while (SDL_PollEvent(&ev)) {
            }
            float t = static_cast<float>(f) * dt;
            UpdateScene(scene, t, dt, f);
            // The camera circles at 0.15 radians a second; the default 330 frames last 5.5
            // simulated seconds and sweep about 0.8 radians.
            float ca = 0.15f * t + 0.6f;
            glm::vec3 eye(std::cos(ca) * 30.0f, 12.0f, std::sin(ca) * 30.0f);
            cam.view = glm::lookAt(eye, glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 1, 0));

            glm::ivec2 size = window->DrawableSize();
            renderer.BeginFrame(size);
            FxList fx;
            // With fx off the lists stay empty, but UpdateScene still simulates trails and smoke,
            // so only their drawing drops out of the frame time.
            if (o.fx) {
                fx.trails = std::span<const TrailStrip* const>(trails.data(), trails.size());
                fx.particles = std::span<const ParticleSystem* const>(smoke.data(), smoke.size());
            }
            renderer.Render(cam, scene.items, fx);
            if (f == total - 1) {
                // Read before Swap, since the back buffer's contents are undefined afterwards.
                auto px = ReadPixels(size.x, size.y);
                r.width = size.x;
                r.height = size.y;
                r.flatImage = true;
                // Compares red, green and blue of each pixel with the first one and ignores alpha;
                // one difference settles it.
                for (std::size_t i = 4; i < px.size(); i += 4) {
                    if (px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2]) {
                        r.flatImage = false;
                        break;
                    }
                }
                if (!o.screenshotPath.empty()) WritePng(o.screenshotPath, size.x, size.y, px);
            }
            auto beforeSwap = Clock::now();
            window->Swap();
            auto now = Clock::now();
            if (f >= o.warmupFrames && o.profile) {
                phases.push_back(renderer.Stats());
                swaps.push_back(std::chrono::duration<double, std::milli>(now - beforeSwap).count());
            }
            if (f >= o.warmupFrames) {
                r.frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            }
            last = now;
        }
        r.drawItems = static_cast<int>(scene.items.size());
        r.lastStats = renderer.Stats();
        if (!phases.empty()) {
            // Sorts one phase's times and takes the element at half the count, for 300 frames
            // index 150. Each phase is sorted on its own, so the medians may come from different
            // frames and need not add up to the frame median.
            auto med = [&](auto get) {
                std::vector<double> v;
                for (const auto& p : phases) v.push_back(get(p));
                std::sort(v.begin(), v.end());
                return v[v.size() / 2];
            };
            r.phaseMedians.cpuMs = med([](const RenderStats& p) { return p.cpuMs; });
            r.phaseMedians.shadowMs = med([](const RenderStats& p) { return p.shadowMs; });
            r.phaseMedians.sceneMs = med([](const RenderStats& p) { return p.sceneMs; });
            r.phaseMedians.fxMs = med([](const RenderStats& p) { return p.fxMs; });
            r.phaseMedians.compositeMs = med([](const RenderStats& p) { return p.compositeMs; });
            std::sort(swaps.begin(), swaps.end());
            r.swapMedianMs = swaps[swaps.size() / 2];
        }
    }
    r.frames = static_cast<int>(r.frameMs.size());
    if (!r.frameMs.empty()) {
        // Sorts a copy, so that frameMs keeps the order in which the frames ran.
        std::vector<double> s = r.frameMs;
        std::sort(s.begin(), s.end());
        r.medianMs = s[s.size() / 2];
        // For 300 frames this is index 285, which leaves 14 samples above it; for a single frame
        // it is index 0.
        r.p95Ms = s[std::min(s.size() - 1, s.size() * 95 / 100)];
        r.worstMs = s.back();
        double sum = 0.0;
        for (double x : s) sum += x;
        r.meanMs = sum / static_cast<double>(s.size());
    }
    r.ok = true;
    return r;
}

}  // namespace bd::gl
