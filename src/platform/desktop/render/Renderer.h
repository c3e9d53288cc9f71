#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "platform/desktop/render/PostEffects.h"
#include "platform/render/LightChoice.h"
#include "platform/render/QualityLevels.h"

namespace bd {
class TrailStrip;
class ParticleSystem;
class RainCurtain;
}  // namespace bd

namespace bd::gl {

class Mesh;
struct SurfaceMaterial;

// One mesh renderer's contribution to a frame.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const SurfaceMaterial* material = nullptr;
    glm::mat4 model{1.0f};
    bool castShadow = true;
    bool receiveShadow = true;
    // Moved lately: drawn into the shadow map every frame. The other casters are drawn once into
    // a cached layer that lasts while the view stays inside the area it covers.
    bool moving = false;
};

struct ViewCamera {
    // World to view space (looking down -Z). A mirroring view (negative determinant) is drawn
    // with the winding of front faces turned round, so it culls the same faces.
    glm::mat4 view{1.0f};
    float fovY = 60.0f;   // vertical field of view in degrees
    float aspect = 0.0f;  // width / height; 0 = that of the camera's viewport on the window
    float near = 0.1f;
    float far = 500.0f;
    bool colorGrading = false;                   // the colour-grading screen effect on this camera
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, w, h as fractions of the window
};

struct DirectionalLight {
    glm::vec3 direction{-0.45f, -1.0f, -0.35f};  // the way the light travels (normalised on use)
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.5f;
};

struct RenderEnvironment {
    glm::vec3 skyColor{0.55f, 0.72f, 0.92f};       // clear colour (display values)
    glm::vec3 ambientSky{0.32f, 0.38f, 0.48f};     // hemisphere ambient from above (linear)
    glm::vec3 ambientGround{0.16f, 0.14f, 0.12f};  // and from below
    DirectionalLight sun;
    float shadowDistance = 60.0f;  // shadows are drawn up to this far from the camera
    float fogDensity = 0.004f;     // exponential fog towards the sky colour (0 = none)
    ColorGrading grading;
    BloomLook bloom;
    ShaftLook shafts;
    // Lamps (street lights, headlights); each view is lit by the few nearest its camera.
    std::vector<LampLight> lamps;
};

// The most lamps that light one view.
inline constexpr int kMaxLampsPerView = 8;

// Extra blended geometry drawn after the meshes.
struct FxList {
    std::span<const TrailStrip* const> trails;
    std::span<const ParticleSystem* const> particles;
    std::span<const RainCurtain* const> rain;
};

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;           // instanced draw calls in the main passes
    int instances = 0;           // items drawn by them
    int shadowDraws = 0;         // instanced draw calls into the shadow map
    int shadowInstances = 0;     // items drawn into the shadow map
    int shadowMovers = 0;        // of them, moving items drawn over the cached layer
    bool shadowRebuilt = false;  // the cached layer of casters that stand still was redrawn
    int culled = 0;              // items outside the view frustum
    long triangles = 0;          // main-pass triangles
    int fxVertices = 0;
    int offscreenViews = 0;  // cameras drawn offscreen (through a screen pass, scaled, ...)
    int litPrograms = 0;     // the surface programs built so far (each costs llvmpipe megabytes)
    // Filled only while profiling (each phase ends with glFinish, so frames get slower):
    double cpuMs = 0.0;        // culling and sorting
    double shadowMs = 0.0;     // shadow map
    double sceneMs = 0.0;      // meshes
    double fxMs = 0.0;         // trails and particles
    double compositeMs = 0.0;  // copy, or screen effects and grading, to the window
};

// Draws lists of meshes for cameras, with one directional light and its shadow map. A camera
// whose picture goes through a screen pass (bloom, light shafts, its grading, edge smoothing),
// is multisampled or drawn smaller than the window is drawn into an offscreen framebuffer and
// then copied to the window through those passes; any other is drawn straight into the window
// (when the window has a depth buffer; without one every view is drawn offscreen). Needs a
// current GL 3.3 context for its whole life. Per frame:
//     renderer.BeginFrame(window.DrawableSize());
//     renderer.Render(camera, items, fx);      // once per camera
//     ... (widgets drawn on the window) ...
//     window.Swap();
class Renderer {
  public:
    Renderer();  // throws std::runtime_error when a shader does not build
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The engine's quality levels (QualityLevels.h): shadows, draw distance, smoke and skid
    // marks. Switching is cheap (the shadow map is re-made at the next frame that needs it).
    static int QualityLevelCount();
    static const QualityLevel& QualityLevelAt(int index);  // clamped
    void SetQualityLevel(int index);
    int QualityLevelIndex() const { return quality_; }

    // Multisample count of the offscreen framebuffer: 0 (off), 2, 4 or 8; others round down to
    // one of these, and to the driver's maximum. Takes effect at the next BeginFrame.
    void SetMultisampleCount(int samples);
    int MultisampleCount() const { return samples_; }

    // Anti-aliasing as a screen pass over the finished picture (EdgeSmoothing) instead of
    // multisampling: while it is on, the multisample count is kept but not used.
    void SetEdgeSmoothing(bool on) { smoothing_ = on; }
    bool EdgeSmoothingOn() const { return smoothing_; }
    int SamplesUsed() const { return smoothing_ ? 0 : samples_; }

    // Shadows below what the quality level asks, for a frame that runs over its budget:
    // 0 = as the level says, 1 = half the shadow map's size, 2 = none.
    void SetShadowCut(int cut) { shadowCut_ = cut < 0 ? 0 : cut > 2 ? 2 : cut; }
    int ShadowCut() const { return shadowCut_; }
    // Whether casters that stand still are kept in a cached layer of the shadow map (on by
    // default; off, every caster is drawn every frame, for comparing the two).
    void SetShadowCache(bool on) { shadowCache_ = on; }

    // The 3D scene drawn into a target of this fraction of the window's size (0.25 to 1; see
    // SceneTargetSize) and scaled up to the window with a linear filter, for a frame that runs
    // over its budget; what is drawn on the window afterwards (widgets, text) keeps its full
    // size. Takes effect at the next BeginFrame.
    void SetSceneScale(float scale) { sceneScale_ = scale; }
    float SceneScale() const { return sceneScale_; }

    // The global texture size limit (see Texture): 0 = full size, each level halves.
    void SetTextureSizeLimit(int level);
    int TextureSizeLimit() const;

    // The glow round bright parts, and the sun's rays where the sky shows (only for a camera
    // that faces the sun), on every camera's picture.
    void SetBloom(bool on) { bloom_ = on; }
    bool Bloom() const { return bloom_; }
    void SetLightShafts(bool on) { shafts_ = on; }
    bool LightShafts() const { return shafts_; }

    RenderEnvironment& Environment() { return env_; }
    const RenderEnvironment& Environment() const { return env_; }

    // Starts a frame for a window drawable of this size: clears the window to the sky colour and
    // lets the offscreen targets go if the last frame did not use them. Resets the stats.
    void BeginFrame(glm::ivec2 drawableSize);
    // Draws the items (and trails and particles) as the camera sees them into its viewport on the
    // window (making the offscreen targets when it needs them). Leaves the window's framebuffer
    // bound, viewport full.
    void Render(const ViewCamera& camera, std::span<const DrawItem> items, const FxList& fx = {});

    // Projection used for a camera (aspect resolved against its viewport on the window).
    glm::mat4 Projection(const ViewCamera& camera) const;
    // The camera's viewport in the window's pixels.
    glm::ivec4 ViewportPixels(const ViewCamera& camera) const;
    const RenderStats& Stats() const { return stats_; }
    // Times each phase (see RenderStats); for benchmarks and a debug overlay.
    void SetProfiling(bool on) { profiling_ = on; }
    // The size the scene is drawn at this frame: the window's, or less at a scene scale below 1.
    glm::ivec2 TargetSize() const { return target_; }

  private:
    struct Impl;
    struct View;
    struct ShadowSetup;
    // The steps of a camera's pass, in order.
    View ViewOf(const ViewCamera& camera) const;
    void CullAndSort(const View& view, std::span<const DrawItem> items);
    struct ShadowSphere;
    ShadowSphere SliceSphere(const View& view) const;
    ShadowSetup ShadowFor(const View& view, const ShadowSphere& area, int size) const;
    ShadowSetup ShadowPass(const View& view, std::span<const DrawItem> items, int size);
    ShadowSetup CachedShadowPass(const View& view, std::span<const DrawItem> items, int size);
    void MainPass(const View& view, const ShadowSetup& shadow);
    void EffectsPass(const View& view, const FxList& fx);
    void Composite(const View& view);
    // Whether this frame's views draw shadows: the level has them and no cut took them.
    bool ShadowsDrawn() const;
    // Composite's part for a view drawn offscreen: resolve, screen passes, scaling, to the window.
    void Finish(const View& view);

    std::unique_ptr<Impl> impl_;
    RenderEnvironment env_;
    RenderStats stats_;
    glm::ivec2 size_{0};    // the window's drawable
    glm::ivec2 target_{0};  // the scene's target
    float sceneScale_ = 1.0f;
    int quality_ = 0;
    int samples_ = 0;
    int shadowCut_ = 0;
    bool smoothing_ = false;
    bool shadowCache_ = true;
    bool bloom_ = false;
    bool shafts_ = false;
    bool profiling_ = false;
};

}  // namespace bd::gl
