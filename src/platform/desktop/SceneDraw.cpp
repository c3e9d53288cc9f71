#include "platform/desktop/SceneDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/desktop/render/Mesh.h"
#include "platform/desktop/render/Renderer.h"
#include "platform/desktop/render/SurfaceMaterial.h"
#include "platform/desktop/render/Texture.h"
#include "platform/render/AdaptiveQuality.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/Light.h"
#include "platform/render/LocalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RainFall.h"
#include "platform/render/TrailRenderer.h"

namespace bd {
namespace {

// Where the view stands when a scene has no camera: behind and above the origin, looking at it.
constexpr glm::vec3 kDefaultEye{0.0f, 4.0f, -9.0f};
// Behind a picture drawn for a menu: the menus' dark blue.
constexpr glm::vec3 kPictureBackdrop{0.10f, 0.12f, 0.17f};

// Drops the entries nothing but the cache still holds: their source objects are gone, and a new
// object may later get the same address.
template <typename Map>
void DropUnused(Map& map) {
    std::erase_if(map, [](const auto& kv) { return kv.second.source.use_count() == 1; });
}

LampLight LampOf(const LocalLight& l) {
    LampLight out;
    out.position = l.Position();
    out.direction = l.Direction();
    out.color = l.color * l.intensity;
    out.range = l.range;
    if (l.spotAngle > 0.0f && l.spotAngle < 360.0f) {
        const float half = glm::radians(std::min(l.spotAngle, 179.0f)) * 0.5f;
        out.cosOuter = std::cos(half);
        out.cosInner = std::cos(half * (1.0f - std::clamp(l.spotSoftness, 0.01f, 1.0f)));
    }
    return out;
}

}  // namespace

struct SceneDraw::Cache {
    // Keyed by the CPU object; each entry holds a reference to it, so the key stays unique.
    struct MeshEntry {
        std::shared_ptr<const MeshData> source;
        gl::Mesh mesh;
    };
    struct TextureEntry {
        std::shared_ptr<const TextureImage> source;
        gl::Texture texture;
        std::uint64_t version;
    };
    struct MaterialEntry {
        std::shared_ptr<Material> source;
        gl::SurfaceMaterial material;
    };
    std::unordered_map<const MeshData*, MeshEntry> meshes;
    std::unordered_map<const TextureImage*, TextureEntry> textures;
    std::unordered_map<const Material*, MaterialEntry> materials;

    // Whether each renderer's pose changed lately: one that stood still for a second is drawn
    // into the shadow map's cached layer, one that moved is redrawn over it every frame.
    struct Motion {
        glm::mat4 model{1.0f};
        int stillFrames = 0;
        std::uint64_t seen = 0;  // the frame it was last drawn in
    };
    static constexpr int kStillFrames = 60;
    std::unordered_map<const MeshRenderer*, Motion> motion;
    std::uint64_t frame = 0;

    // Marks the item moving or not from its renderer's pose in the frames before.
    void TrackMotion(const MeshRenderer& r, gl::DrawItem& item) {
        Motion& m = motion[&r];
        if (m.seen + 1 < frame) {  // new (or new at the address of a renderer gone): standing
            m.model = item.model;
            m.stillFrames = kStillFrames;
        } else if (m.model != item.model) {
            m.model = item.model;
            m.stillFrames = 0;
        } else if (m.stillFrames < kStillFrames) {
            ++m.stillFrames;
        }
        m.seen = frame;
        item.moving = m.stillFrames < kStillFrames;
    }
    void DropGoneRenderers() {
        if (frame % 600 != 0) return;
        std::erase_if(motion, [this](const auto& kv) { return kv.second.seen + 1 < frame; });
    }

    std::vector<gl::DrawItem> items;
    std::vector<const TrailStrip*> trails;
    std::vector<const ParticleSystem*> particles;
    std::vector<const RainCurtain*> rain;
    std::vector<const Camera*> cameras;

    const gl::Mesh* MeshFor(const std::shared_ptr<const MeshData>& data) {
        auto it = meshes.find(data.get());
        if (it == meshes.end())
            it = meshes.emplace(data.get(), MeshEntry{data, gl::Mesh(*data)}).first;
        return &it->second.mesh;
    }

    gl::Texture* TextureFor(const std::shared_ptr<const TextureImage>& image,
                            gl::TextureOptions options = {}) {
        auto it = textures.find(image.get());
        if (it == textures.end()) {
            gl::Texture texture(image->width(), image->height(), {255, 255, 255, 255}, options);
            it = textures.emplace(image.get(), TextureEntry{image, std::move(texture), 0}).first;
        }
        TextureEntry& e = it->second;
        if (e.version != image->version()) {
            // Same size for the image's whole life, so this is one copy and a sub-image upload.
            auto src = image->Pixels();
            std::memcpy(e.texture.Pixels().data(), src.data(), src.size());
            e.texture.Apply();
            e.version = image->version();
        }
        return &e.texture;
    }

    gl::DrawItem ItemFor(const MeshRenderer& r) {
        gl::DrawItem item;
        item.mesh = MeshFor(r.mesh);
        item.material =
            r.materials.empty() || !r.materials.front() ? nullptr : MaterialFor(r.materials.front());
        item.model = r.gameObject().WorldMatrix();
        item.castShadow = r.castShadows;
        item.receiveShadow = r.receiveShadows;
        return item;
    }

    const gl::SurfaceMaterial* MaterialFor(const std::shared_ptr<Material>& m) {
        auto it = materials.find(m.get());
        if (it == materials.end()) it = materials.emplace(m.get(), MaterialEntry{m, {}}).first;
        gl::SurfaceMaterial& g = it->second.material;
        g.baseColor = m->color;
        g.texture = m->texture ? TextureFor(m->texture) : nullptr;
        g.metallic = m->metallic;
        g.smoothness = m->smoothness;
        g.emission = m->emission;
        g.doubleSided = m->doubleSided;
        g.clearCoat = m->clearCoat;
        g.pattern = static_cast<int>(m->pattern);
        g.patternScale = m->patternScale;
        g.sheen = m->sheen;
        // A decal covers its own part of the body: clamped, never repeated.
        g.decal = m->decal ? TextureFor(m->decal, {.mipmaps = true, .repeat = false}) : nullptr;
        return &g;
    }
};

SceneDraw::SceneDraw(gl::Renderer& renderer)
    : renderer_(renderer), cache_(std::make_unique<Cache>()) {}
SceneDraw::~SceneDraw() = default;

void SceneDraw::ApplySettings(const RenderSettings& r) {
    // What adaptive quality has cut (AdaptiveQuality.h): anti-aliasing, the shadows, the glow
    // and rays, the size the scene is drawn at.
    const AdaptiveCutLook cut = AdaptiveCutLookAt(r.adaptiveQuality ? r.adaptiveCut : 0);
    renderer_.SetQualityLevel(r.qualityLevel);
    renderer_.SetMultisampleCount(cut.antiAliasing ? r.antiAliasing : 0);
    renderer_.SetEdgeSmoothing(cut.antiAliasing && r.edgeSmoothing);
    renderer_.SetShadowCut(cut.shadowCut);
    renderer_.SetShadowCache(r.shadowCache);
    renderer_.SetBloom(cut.glowAndRays && r.bloom);
    renderer_.SetLightShafts(cut.glowAndRays && r.lightShafts);
    renderer_.SetSceneScale(cut.sceneScale);
}

void SceneDraw::Draw(Engine& engine, Scene& scene, glm::ivec2 drawableSize) {
    ApplySettings(engine.render);
    renderer_.SetTextureSizeLimit(engine.render.masterTextureLimit);
    renderer_.BeginFrame(drawableSize);

    Cache& c = *cache_;
    c.items.clear();
    c.trails.clear();
    c.particles.clear();
    c.rain.clear();
    c.cameras.clear();
    // Each kind from the scene's list of it: a frame casts nothing.
    ++c.frame;
    c.DropGoneRenderers();
    scene.ForEachOfType<MeshRenderer>([&c](const MeshRenderer& r) {
        if (!r.IsActiveAndEnabled() || !r.mesh || r.mesh->indices.empty()) return;
        c.items.push_back(c.ItemFor(r));
        c.TrackMotion(r, c.items.back());
    });
    scene.ForEachOfType<Camera>([&c](const Camera& cam) {
        if (cam.IsActiveAndEnabled()) c.cameras.push_back(&cam);
    });
    const Light* light = nullptr;
    scene.ForEachOfType<Light>([&light](const Light& l) {
        if (!light && l.IsActiveAndEnabled()) light = &l;
    });
    scene.ForEachOfType<TrailRenderer>([&c](const TrailRenderer& t) {
        if (t.IsActiveAndEnabled()) c.trails.push_back(&t.strip);
    });
    scene.ForEachOfType<ParticleEmitter>([&c](const ParticleEmitter& p) {
        if (p.IsActiveAndEnabled()) c.particles.push_back(&p.particles);
    });
    gl::RenderEnvironment& env = renderer_.Environment();
    env.lamps.clear();
    scene.ForEachOfType<LocalLight>([&env](const LocalLight& l) {
        if (l.IsActiveAndEnabled()) env.lamps.push_back(LampOf(l));
    });
    scene.ForEachOfType<RainFall>([&c](const RainFall& r) {
        if (r.IsActiveAndEnabled()) c.rain.push_back(&r.rain);
    });
    const Atmosphere* atmosphere = nullptr;
    scene.ForEachOfType<Atmosphere>([&atmosphere](const Atmosphere& a) {
        if (!atmosphere && a.IsActiveAndEnabled()) atmosphere = &a;
    });
    const gl::RenderEnvironment clearDay;
    env.skyColor = atmosphere ? atmosphere->skyColor : clearDay.skyColor;
    env.ambientSky = atmosphere ? atmosphere->ambientSky : clearDay.ambientSky;
    env.ambientGround = atmosphere ? atmosphere->ambientGround : clearDay.ambientGround;
    env.fogDensity = atmosphere ? atmosphere->fogDensity : clearDay.fogDensity;

    gl::DirectionalLight& sun = env.sun;
    sun = gl::DirectionalLight{};
    if (light) {
        sun.direction = light->Direction();
        sun.color = light->color;
        sun.intensity = light->intensity;
    }

    // A camera without a grading effect of its own (a second view of a driving scene) follows
    // the main camera's.
    const ColorGradingEffect* mainGrading = nullptr;
    if (GameObject* main = scene.FindWithTag("MainCamera"))
        mainGrading = main->GetComponent<ColorGradingEffect>();
    const gl::FxList fx{c.trails, c.particles, c.rain};
    std::stable_sort(c.cameras.begin(), c.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* cam : c.cameras) {
        gl::ViewCamera view;
        view.view = cam->ViewMatrix();
        view.fovY = cam->fieldOfView;
        view.aspect = cam->aspect;
        view.near = cam->nearClip;
        view.far = cam->farClip;
        const ColorGradingEffect* grading = cam->gameObject().GetComponent<ColorGradingEffect>();
        if (!grading) grading = mainGrading;
        view.colorGrading = grading && grading->enabled();
        view.viewport = cam->rect;
        renderer_.Render(view, c.items, fx);
    }
    if (c.cameras.empty()) {
        gl::ViewCamera view;
        glm::mat4 eye(LookRotation(-kDefaultEye));
        eye[3] = glm::vec4(kDefaultEye, 1.0f);
        view.view = ViewFromWorld(eye);
        renderer_.Render(view, c.items, fx);
    }

    DropUnused(c.meshes);
    DropUnused(c.materials);
    DropUnused(c.textures);
}

void SceneDraw::DrawPicture(Engine& engine, std::span<const MeshRenderer* const> renderers,
                            const gl::ViewCamera& camera, glm::ivec2 drawableSize) {
    ApplySettings(engine.render);
    renderer_.SetSceneScale(1.0f);  // a menu's picture is copied off the window: kept sharp
    gl::RenderEnvironment& env = renderer_.Environment();
    const glm::vec3 sky = env.skyColor;
    env.skyColor = kPictureBackdrop;
    env.sun = gl::DirectionalLight{};
    env.lamps.clear();
    renderer_.BeginFrame(drawableSize);
    Cache& c = *cache_;
    c.items.clear();
    for (const MeshRenderer* r : renderers)
        if (r->mesh && !r->mesh->indices.empty()) c.items.push_back(c.ItemFor(*r));
    renderer_.Render(camera, c.items);
    env.skyColor = sky;
}

void SceneDraw::Forget() { cache_ = std::make_unique<Cache>(); }

}  // namespace bd
