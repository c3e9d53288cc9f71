#include "platform/desktop/render/Renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/desktop/render/ColorTexture.h"
#include "platform/desktop/render/EdgeSmoothing.h"
#include "platform/desktop/render/GlProgram.h"
#include "platform/desktop/render/Mesh.h"
#include "platform/desktop/render/RendererShaders.h"
#include "platform/desktop/render/SurfaceMaterial.h"
#include "platform/desktop/render/Texture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RainCurtain.h"
#include "platform/render/SceneScale.h"
#include "platform/render/ShelfPacking.h"
#include "platform/render/TrailStrip.h"

namespace bd::gl {
namespace {

// A draw distance's edge is hidden by fading geometry into the sky over its last 40 %.
constexpr float kFadeFrom = 0.6f;
constexpr float kNoFade = 1e9f;

// How much wider than a view needs the cached shadow layer reaches: the view moves that far
// before the layer is redrawn. Its map keeps the quality level's size (a map with as many more
// texels would take half as much memory again for edges only a texel's fraction softer under
// the four filtered taps).
constexpr float kCacheMargin = 1.25f;

// ---- helpers ----

struct Plane {
    glm::vec3 n;
    float d;
};
using Frustum = std::array<Plane, 6>;

Frustum FrustumOf(const glm::mat4& m) {
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    glm::vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        float len = glm::length(glm::vec3(p[i]));
        f[static_cast<std::size_t>(i)] = {glm::vec3(p[i]) / len, p[i].w / len};
    }
    return f;
}

bool SphereOutside(const Frustum& f, glm::vec3 c, float r, int planes = 6) {
    for (int i = 0; i < planes; ++i) {
        const Plane& p = f[static_cast<std::size_t>(i)];
        if (glm::dot(p.n, c) + p.d < -r) return true;
    }
    return false;
}

// World bounding sphere of a mesh under a model matrix.
glm::vec4 WorldSphere(const Mesh& mesh, const glm::mat4& model) {
    glm::vec4 s = mesh.BoundingSphere();
    glm::vec3 c = glm::vec3(model * glm::vec4(glm::vec3(s), 1.0f));
    float sx = glm::length(glm::vec3(model[0]));
    float sy = glm::length(glm::vec3(model[1]));
    float sz = glm::length(glm::vec3(model[2]));
    return glm::vec4(c, s.w * std::max({sx, sy, sz}));
}

bool LevelHasShadows(const QualityLevel& q) { return q.shadows && q.shadowMapSize > 0; }

int RoundSamples(int s) {
    if (s >= 8) return 8;
    if (s >= 4) return 4;
    if (s >= 2) return 2;
    return 0;
}

}  // namespace

// What every step of a camera's pass needs to know of the camera and the light.
struct Renderer::View {
    ViewCamera camera;  // as drawn: its far clip within the quality level's draw distance
    glm::ivec4 viewport;  // on the scene's target
    glm::ivec4 window;    // on the window
    glm::mat4 viewProj;
    glm::mat4 invView;
    glm::vec3 position;
    Frustum frustum;
    glm::vec3 lightDir;
    const QualityLevel& quality;
    bool shadows;
    int shadowSize;  // the level's shadow map size, halved by a shadow cut
    glm::vec2 fade;  // distances over which geometry fades into the sky
    // Drawn straight into the window: no screen pass reads the picture and it is drawn at the
    // window's size, so the offscreen targets and their copy are not needed.
    bool direct;
};

// The light's projection for one view: what the main pass samples the shadow map with, and
// what tells the casters that matter.
struct Renderer::ShadowSetup {
    unsigned map = 0;  // the depth texture the pass drew
    glm::mat4 lightViewProj{1.0f};
    float texel = 0.0f;
    float normalOffset = 0.0f;
    Frustum light{};        // what the shadow map covers
    Frustum slice{};        // the part of the view that gets shadows
    glm::vec3 sweep{0.0f};  // a caster's reach along the light
};

struct Renderer::Impl {
    GlProgram depth;
    // Trails, smoke and rain, built at their first draw: many frames have none, and each
    // compiled program costs a software rasteriser megabytes.
    std::unique_ptr<GlProgram> fx;
    PostEffects postFx;
    EdgeSmoothing smoothing;
    struct LitLoc {
        GLint viewProj, lightViewProj, uvScale, normalOffset, baseColor, tex, metallic, shininess,
            specScale, reflect, emission, lightDir, lightColor, ambientSky, ambientGround,
            cameraPos, shadow, shadowTexel, fogColor, fogDensity, fade;
        // The layered variants' own (-1 in the others).
        GLint clearCoat, pattern, patternScale, sheen, decal, hasDecal, boundsMin, boundsSize;
        GLint lampCount = -1, lampPos = -1, lampColor = -1, lampSpot = -1;
        GLint shadowed = -1;  // the shadowed variants': whether this draw receives shadows
    };
    struct LitVariant {
        GlProgram program;
        LitLoc loc{};
        int stamp = -1;  // the camera pass whose per-pass uniforms it holds
    };
    // Index: (taps (0, 1, 4 -> 0, 1, 2) * 2 + textured) * 2 + layered.
    std::array<std::unique_ptr<LitVariant>, 12> lit;
    int passStamp = 0;

    // A draw's variant: its program's index, and kUnshadowed for an item that receives no
    // shadows in a shadowed view. Such items share the view's program (a uniform turns the
    // shadow's taps off) rather than compiling one of their own: each program costs a software
    // rasteriser megabytes. They still sort and batch apart.
    static constexpr int kUnshadowed = 16;
    static int VariantIndex(int taps, bool textured, bool layered = false) {
        return ((taps == 0   ? 0
                 : taps == 1 ? 1
                             : 2) *
                    2 +
                (textured ? 1 : 0)) *
                   2 +
               (layered ? 1 : 0);
    }
    static int ProgramOf(int variant) { return variant % kUnshadowed; }
    static bool Shadowed(int variant) { return variant < kUnshadowed; }
    static bool IsLayered(int variant) { return variant % 2 == 1; }

    LitVariant& Lit(int index) {
        auto& v = lit[static_cast<std::size_t>(index)];
        if (!v) {
            const int tapIndex = index / 4;
            int taps = tapIndex == 0 ? 0 : tapIndex == 1 ? 1 : 4;
            std::string head = "#version 330 core\n#define SHADOW_TAPS " + std::to_string(taps) +
                               "\n#define HAS_TEX " + std::to_string(index / 2 % 2) +
                               "\n#define LAYERED " + std::to_string(index % 2) + "\n";
            std::string vs = head + shaders::kLitVs;
            std::string fs = head + shaders::kLitFs;
            v = std::make_unique<LitVariant>();
            v->program = GlProgram(vs.c_str(), fs.c_str(), "lit");
            GLuint p = v->program.Id();
            auto u = [&](const char* n) { return glGetUniformLocation(p, n); };
            v->loc = {
                u("uViewProj"),   u("uLightViewProj"), u("uUvScale"),       u("uNormalOffset"),
                u("uBaseColor"),  u("uTex"),           u("uMetallic"),      u("uShininess"),
                u("uSpecScale"),  u("uReflect"),       u("uEmission"),      u("uLightDir"),
                u("uLightColor"), u("uAmbientSky"),    u("uAmbientGround"), u("uCameraPos"),
                u("uShadow"),     u("uShadowTexel"),   u("uFogColor"),      u("uFogDensity"),
                u("uFade"),       u("uClearCoat"),     u("uPattern"),       u("uPatternScale"),
                u("uSheen"),      u("uDecal"),         u("uHasDecal"),      u("uBoundsMin"),
                u("uBoundsSize")};
            v->loc.lampCount = u("uLampCount");
            v->loc.lampPos = u("uLampPos");
            v->loc.lampColor = u("uLampColor");
            v->loc.lampSpot = u("uLampSpot");
            v->loc.shadowed = u("uShadowed");
        }
        return *v;
    }
    // Uniforms that hold for a whole camera pass.
    static void SetPassUniforms(const LitLoc& L, const View& view, const ShadowSetup& shadow,
                                const RenderEnvironment& env) {
        const glm::vec3 lightColor = env.sun.color * env.sun.intensity;
        glUniformMatrix4fv(L.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
        glUniformMatrix4fv(L.lightViewProj, 1, GL_FALSE, glm::value_ptr(shadow.lightViewProj));
        glUniform1f(L.normalOffset, shadow.normalOffset);
        glUniform3fv(L.lightDir, 1, glm::value_ptr(view.lightDir));
        glUniform3fv(L.lightColor, 1, glm::value_ptr(lightColor));
        glUniform3fv(L.ambientSky, 1, glm::value_ptr(env.ambientSky));
        glUniform3fv(L.ambientGround, 1, glm::value_ptr(env.ambientGround));
        glUniform3fv(L.cameraPos, 1, glm::value_ptr(view.position));
        glUniform3fv(L.fogColor, 1, glm::value_ptr(env.skyColor));
        glUniform1f(L.fogDensity, env.fogDensity);
        glUniform2fv(L.fade, 1, glm::value_ptr(view.fade));
        glUniform1i(L.tex, 0);
        glUniform1i(L.shadow, 1);
        glUniform1f(L.shadowTexel, shadow.texel);
        glUniform1i(L.decal, 2);
    }

    // The lamps that light the current view, packed as the lit shader reads them.
    int lampCount = 0;
    std::array<glm::vec4, kMaxLampsPerView> lampPos{}, lampColor{}, lampSpot{};

    void ChooseLamps(std::span<const LampLight> lamps, glm::vec3 eye) {
        const std::vector<LampLight> chosen = ChooseLights(lamps, eye, kMaxLampsPerView);
        lampCount = static_cast<int>(chosen.size());
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const LampLight& l = chosen[i];
            lampPos[i] = glm::vec4(l.position, 1.0f / (l.range * l.range));
            lampColor[i] = glm::vec4(l.color, std::max(l.cosInner, l.cosOuter + 1e-3f));
            lampSpot[i] = glm::vec4(l.direction, l.cosOuter);
        }
    }

    void SetLampUniforms(const LitLoc& L) const {
        glUniform1i(L.lampCount, lampCount);
        if (lampCount == 0) return;
        glUniform4fv(L.lampPos, lampCount, glm::value_ptr(lampPos[0]));
        glUniform4fv(L.lampColor, lampCount, glm::value_ptr(lampColor[0]));
        glUniform4fv(L.lampSpot, lampCount, glm::value_ptr(lampSpot[0]));
    }

    // A material's uniforms, and its texture on unit 0.
    static void SetMaterialUniforms(const LitLoc& L, const SurfaceMaterial& mat) {
        glUniform4fv(L.baseColor, 1, glm::value_ptr(mat.baseColor));
        glUniform2fv(L.uvScale, 1, glm::value_ptr(mat.uvScale));
        glUniform1f(L.metallic, mat.metallic);
        const float smooth = std::clamp(mat.smoothness, 0.0f, 1.0f);
        const float shininess = std::exp2(smooth * 10.0f + 1.0f);
        glUniform1f(L.shininess, shininess);
        glUniform1f(L.specScale, (shininess + 8.0f) * 0.0398f * smooth);
        glUniform1f(L.reflect, (0.3f + 0.7f * smooth) * mat.metallic);
        glUniform3fv(L.emission, 1, glm::value_ptr(mat.emission));
        if (mat.texture) glBindTexture(GL_TEXTURE_2D, mat.texture->Prepare());
    }

    // A layered material's coat, pattern, sheen and decal (the decal on unit 2).
    void SetLayerUniforms(const LitLoc& L, const SurfaceMaterial& mat) const {
        glUniform1f(L.clearCoat, std::clamp(mat.clearCoat, 0.0f, 1.0f));
        glUniform1i(L.pattern, mat.pattern);
        glUniform1f(L.patternScale, mat.patternScale);
        glUniform4fv(L.sheen, 1, glm::value_ptr(mat.sheen));
        glUniform1f(L.hasDecal, mat.decal ? 1.0f : 0.0f);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, mat.decal ? mat.decal->Prepare() : whiteTex);
        glActiveTexture(GL_TEXTURE0);
    }

    // The mesh's own bounds, across which a layered material spreads its decal.
    static void SetBoundsUniforms(const LitLoc& L, const Mesh& mesh) {
        const glm::vec3 lo = mesh.BoundsMin();
        glUniform3fv(L.boundsMin, 1, glm::value_ptr(lo));
        glUniform3fv(L.boundsSize, 1, glm::value_ptr(mesh.BoundsMax() - lo));
    }

    GLint depthLightViewProj = -1;
    GLint fxViewProj = -1, fxRound = -1;

    GLuint fxVao = 0, fxVbo = 0;
    std::size_t fxCapacity = 0;
    std::vector<FxVertex> fxScratch;

    // Scene target (multisampled renderbuffers, or a colour texture when not multisampled).
    GLuint sceneFbo = 0, sceneColorRb = 0, sceneColorTex = 0, sceneDepthRb = 0;
    // Resolve target for the screen effects of a multisampled scene.
    GLuint resolveFbo = 0, resolveTex = 0;
    glm::ivec2 targetSize{0};
    int targetSamples = -1;
    // Whether a view of this frame drew into the scene target; after a frame that did not, the
    // targets go, with the scaled scene's finished picture (a new player's settings draw every
    // frame straight into the window).
    bool targetsUsed = false;
    // The finished picture of a scene drawn smaller than the window (after screen passes), before
    // it is scaled up; made the first time one is needed.
    ColorTarget finish;

    // The cached shadow map: it holds the casters that stand still (the layer), redrawn only
    // when the view leaves the area it covers (a margin larger than a view needs), the light
    // turns, or a caster that stands still comes, goes or moves; the moving casters are drawn
    // over it each frame. Before they are, the texels they will cover are copied aside into
    // the patch strip, and the next frame copies them back: the layer needs no second map,
    // only a strip of patches a fraction of its size.
    GLuint shadowFbo = 0, shadowTex = 0;
    GLuint patchFbo = 0, patchTex = 0;
    int patchHeight = 0;
    // The map of a pass that draws every caster (a second view, or the cache turned off).
    GLuint plainFbo = 0, plainTex = 0;
    int shadowSize = 0, plainSize = 0;
    struct ShadowCache {
        bool valid = false;  // the map holds the casters standing still in `area`
        glm::vec3 lightDir{0.0f};
        glm::vec3 centre{0.0f};  // light space (texel-snapped), and the radius it covers
        float radius = 0.0f;
        int size = 0;
        std::uint64_t casters = 0;           // hash of the casters standing still it holds
        std::vector<glm::ivec4> moverRects;  // x0, y0, x1, y1 in texels: last frame's movers
        std::vector<glm::ivec2> patchSpots;  // where each rect's layer texels wait in the strip
    } cache;

    GLuint whiteTex = 0;
    // A one-texel stand-in for the shadow map in a view without shadows: sampled the same way,
    // so the programs' compiled variants for the real map serve (its taps are never read).
    GLuint noShadowTex = 0, noShadowFbo = 0;
    int maxSamples = 0;
    bool windowDepth = false;  // the window has a depth buffer of its own to draw views into

    struct Sorted {
        const DrawItem* item;
        float key;
        int variant;
    };
    std::vector<Sorted> opaque, transparent, casters, movers;

    // Items that share mesh, material and shader variant are drawn as one instanced call:
    // llvmpipe's cost per draw call is far above its cost per instance.
    struct Group {
        const Mesh* mesh;
        const SurfaceMaterial* material;
        int variant;
        float key;
        GLint first;  // first instance in the instance buffer
        GLsizei count;
    };
    std::vector<Group> groups;
    static constexpr int kInstanceFloats = 25;  // model matrix (16) and normal matrix (9)
    std::vector<float> instanceData;
    GLuint instanceVbo = 0;
    std::size_t instanceCapacity = 0;

    void AddInstance(const glm::mat4& model) {
        const float* mp = glm::value_ptr(model);
        instanceData.insert(instanceData.end(), mp, mp + 16);
        glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));
        const float* np = glm::value_ptr(nm);
        instanceData.insert(instanceData.end(), np, np + 9);
    }

    // Groups consecutive runs of a sorted list with the same mesh, material and variant (the
    // material is ignored when `anyMaterial`), appending their instances.
    void BuildGroups(const std::vector<Sorted>& list, bool anyMaterial) {
        for (std::size_t i = 0; i < list.size();) {
            const DrawItem& a = *list[i].item;
            Group g{a.mesh,
                    a.material,
                    list[i].variant,
                    list[i].key,
                    static_cast<GLint>(instanceData.size() / kInstanceFloats),
                    0};
            std::size_t j = i;
            for (; j < list.size(); ++j) {
                const DrawItem& b = *list[j].item;
                if (b.mesh != a.mesh || list[j].variant != list[i].variant) break;
                if (!anyMaterial && b.material != a.material) break;
                AddInstance(b.model);
                g.key = std::min(g.key, list[j].key);
                ++g.count;
            }
            groups.push_back(g);
            i = j;
        }
    }

    void UploadInstances() {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        std::size_t bytes = instanceData.size() * sizeof(float);
        if (bytes > instanceCapacity) instanceCapacity = std::max(bytes, 2 * instanceCapacity);
        // Orphan, then fill: the previous contents may still be in use by queued draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData.data());
    }

    // Points the mesh's instance attributes at a group's instances and draws them.
    void DrawGroup(const Group& g, bool withNormals) {
        glBindVertexArray(g.mesh->Vao());
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const GLsizei stride = kInstanceFloats * sizeof(float);
        const std::size_t base = static_cast<std::size_t>(g.first) * stride;
        for (int c = 0; c < 4; ++c) {
            GLuint loc = 3 + static_cast<GLuint>(c);
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + 4 * c * sizeof(float)));
            glVertexAttribDivisor(loc, 1);
        }
        for (int c = 0; c < 3; ++c) {
            GLuint loc = 7 + static_cast<GLuint>(c);
            if (!withNormals) {
                glDisableVertexAttribArray(loc);
                continue;
            }
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + (16 + 3 * c) * sizeof(float)));
            glVertexAttribDivisor(loc, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, g.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr,
                                g.count);
    }

    Impl() : depth(shaders::kDepthVs, shaders::kDepthFs, "shadow depth") {
        // Build the common variants now so a shader error shows at construction.
        Lit(VariantIndex(4, false));
        Lit(VariantIndex(4, false, true));
        depthLightViewProj = depth.Uniform("uLightViewProj");
        glGenBuffers(1, &instanceVbo);
        glGenVertexArrays(1, &fxVao);
        glGenBuffers(1, &fxVbo);
        glBindVertexArray(fxVao);
        glBindBuffer(GL_ARRAY_BUFFER, fxVbo);
        const GLsizei stride = sizeof(FxVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(FxVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(FxVertex, color)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(FxVertex, uv)));
        glBindVertexArray(0);

        glGenTextures(1, &whiteTex);
        glBindTexture(GL_TEXTURE_2D, whiteTex);
        const unsigned char white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        MakeDepthMap(glm::ivec2(1), true, noShadowFbo, noShadowTex);
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        GLint depthBits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
        windowDepth = depthBits >= 16;
    }

    ~Impl() {
        ReleaseTargets();
        finish.Release();
        ReleaseShadow();
        glDeleteTextures(1, &whiteTex);
        glDeleteTextures(1, &noShadowTex);
        glDeleteFramebuffers(1, &noShadowFbo);
        glDeleteBuffers(1, &instanceVbo);
        glDeleteBuffers(1, &fxVbo);
        glDeleteVertexArrays(1, &fxVao);
    }

    void ReleaseTargets() {
        if (sceneFbo) glDeleteFramebuffers(1, &sceneFbo);
        if (sceneColorRb) glDeleteRenderbuffers(1, &sceneColorRb);
        if (sceneDepthRb) glDeleteRenderbuffers(1, &sceneDepthRb);
        if (sceneColorTex) glDeleteTextures(1, &sceneColorTex);
        if (resolveFbo) glDeleteFramebuffers(1, &resolveFbo);
        if (resolveTex) glDeleteTextures(1, &resolveTex);
        sceneFbo = sceneColorRb = sceneDepthRb = sceneColorTex = resolveFbo = resolveTex = 0;
        targetSize = glm::ivec2(0);
        targetSamples = -1;
    }

    // The scene's rectangle `vp` into the same rectangle of `to`: the multisampled picture into
    // the single-sampled resolve target, or the picture into the window.
    void CopyScene(const glm::ivec4& vp, GLuint to) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, vp.x, vp.y, vp.x + vp.z,
                          vp.y + vp.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    void ReleaseShadow() {
        for (GLuint* fbo : {&shadowFbo, &patchFbo, &plainFbo})
            if (*fbo) glDeleteFramebuffers(1, fbo);
        for (GLuint* tex : {&shadowTex, &patchTex, &plainTex})
            if (*tex) glDeleteTextures(1, tex);
        shadowFbo = shadowTex = patchFbo = patchTex = plainFbo = plainTex = 0;
        shadowSize = plainSize = patchHeight = 0;
        cache = {};
    }

    // The multisample count the scene target gets for `asked`: the driver's most, and none
    // below two.
    int TargetSamples(int asked) const {
        const int samples = std::min(asked, maxSamples);
        return samples < 2 ? 0 : samples;
    }

    void EnsureTargets(glm::ivec2 size, int samples) {
        samples = TargetSamples(samples);
        if (size == targetSize && samples == targetSamples && sceneFbo) return;
        ReleaseTargets();
        targetSize = size;
        targetSamples = samples;
        glGenFramebuffers(1, &sceneFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
        glGenRenderbuffers(1, &sceneDepthRb);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepthRb);
        if (samples > 0) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                             size.y);
            glGenRenderbuffers(1, &sceneColorRb);
            glBindRenderbuffer(GL_RENDERBUFFER, sceneColorRb);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      sceneColorRb);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
            sceneColorTex = MakeColorTexture(size);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   sceneColorTex, 0);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  sceneDepthRb);
        if (samples > 0) {
            glGenFramebuffers(1, &resolveFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
            resolveTex = MakeColorTexture(size);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTex,
                                   0);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // A depth texture of `size` and a framebuffer drawing into it; `sampled` sets it up for the
    // main pass's filtered depth comparisons.
    static void MakeDepthMap(glm::ivec2 size, bool sampled, GLuint& fbo, GLuint& tex) {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        // 16 bits: ample for an orthographic (linear) depth range of a few hundred metres, and
        // half the bytes to clear and read on a software rasteriser.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        const GLint filter = sampled ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        if (sampled) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
            const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // outside the map: lit
            glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        }
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // The cached shadow map at `size` (a new size drops every map).
    void EnsureShadow(int size) {
        if (size == shadowSize && shadowFbo) return;
        ReleaseShadow();
        shadowSize = size;
        MakeDepthMap(glm::ivec2(size), true, shadowFbo, shadowTex);
    }

    // The map of a pass drawing every caster, made on its first use.
    void EnsurePlainShadow(int size) {
        if (size == plainSize && plainFbo) return;
        if (plainFbo) glDeleteFramebuffers(1, &plainFbo);
        if (plainTex) glDeleteTextures(1, &plainTex);
        plainSize = size;
        MakeDepthMap(glm::ivec2(size), true, plainFbo, plainTex);
    }

    // Draws the casters' depth with the light's projection into the bound framebuffer.
    void DrawCasters(std::vector<Sorted>& list, const glm::mat4& lightViewProj, RenderStats& stats);

    // Copies the map's texels under `rects` into the patch strip, growing it as they need; false
    // when they would not fit in a strip as large as the map (the layer must then be redrawn).
    bool SavePatches(const std::vector<glm::ivec4>& rects, std::vector<glm::ivec2>& spots);
    // Copies the saved patches back to where they came from.
    void RestorePatches(const std::vector<glm::ivec4>& rects,
                        const std::vector<glm::ivec2>& spots) const;

    GlProgram& FxProgram() {
        if (!fx) {
            fx = std::make_unique<GlProgram>(shaders::kFxVs, shaders::kFxFs, "fx");
            fxViewProj = fx->Uniform("uViewProj");
            fxRound = fx->Uniform("uRound");
        }
        return *fx;
    }

    void UploadFx(const std::vector<FxVertex>& v) {
        glBindBuffer(GL_ARRAY_BUFFER, fxVbo);
        std::size_t bytes = v.size() * sizeof(FxVertex);
        if (bytes > fxCapacity) {
            fxCapacity = std::max(bytes, fxCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fxCapacity), nullptr,
                         GL_STREAM_DRAW);
        } else {
            // Orphan so the driver need not wait for the previous draw.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fxCapacity), nullptr,
                         GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), v.data());
    }
};

bool Renderer::Impl::SavePatches(const std::vector<glm::ivec4>& rects,
                                 std::vector<glm::ivec2>& spots) {
    std::vector<glm::ivec2> sizes;
    sizes.reserve(rects.size());
    for (const glm::ivec4& r : rects) sizes.emplace_back(r.z - r.x, r.w - r.y);
    ShelfPacking packing = PackShelves(sizes, shadowSize);
    if (!packing.fits || packing.height > shadowSize) return false;
    if (packing.height > patchHeight) {
        // Grown in steps of doubling, never shrunk while the map keeps its size.
        int height = std::max(patchHeight, 64);
        while (height < packing.height) height *= 2;
        height = std::min(height, shadowSize);
        if (patchFbo) glDeleteFramebuffers(1, &patchFbo);
        if (patchTex) glDeleteTextures(1, &patchTex);
        MakeDepthMap({shadowSize, height}, false, patchFbo, patchTex);
        patchHeight = height;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shadowFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, patchFbo);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const glm::ivec4& r = rects[i];
        const glm::ivec2 to = packing.spots[i];
        glBlitFramebuffer(r.x, r.y, r.z, r.w, to.x, to.y, to.x + (r.z - r.x), to.y + (r.w - r.y),
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    spots = std::move(packing.spots);
    return true;
}

void Renderer::Impl::RestorePatches(const std::vector<glm::ivec4>& rects,
                                    const std::vector<glm::ivec2>& spots) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, patchFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo);
    for (std::size_t i = 0; i < rects.size() && i < spots.size(); ++i) {
        const glm::ivec4& r = rects[i];
        const glm::ivec2 from = spots[i];
        glBlitFramebuffer(from.x, from.y, from.x + (r.z - r.x), from.y + (r.w - r.y), r.x, r.y, r.z,
                          r.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

int Renderer::QualityLevelCount() { return bd::QualityLevelCount(); }

const QualityLevel& Renderer::QualityLevelAt(int index) { return bd::QualityLevelAt(index); }

void Renderer::SetQualityLevel(int index) {
    quality_ = std::clamp(index, 0, bd::QualityLevelCount() - 1);
}

void Renderer::SetMultisampleCount(int samples) { samples_ = RoundSamples(samples); }

void Renderer::SetTextureSizeLimit(int level) { Texture::SetSizeLimit(level); }

int Renderer::TextureSizeLimit() const { return Texture::SizeLimit(); }

bool Renderer::ShadowsDrawn() const {
    return LevelHasShadows(QualityLevelAt(quality_)) && shadowCut_ < 2;
}

glm::ivec4 Renderer::ViewportPixels(const ViewCamera& c) const {
    return ViewportIn(c.viewport, size_);
}

glm::mat4 Renderer::Projection(const ViewCamera& c) const {
    glm::ivec4 vp = ViewportPixels(c);
    float aspect = c.aspect > 0.0f ? c.aspect : static_cast<float>(vp.z) / static_cast<float>(vp.w);
    float nearP = std::max(c.near, 1e-4f);
    float farP = std::max(c.far, nearP * 1.001f);
    return glm::perspective(glm::radians(std::clamp(c.fovY, 1.0f, 179.0f)), aspect, nearP, farP);
}

void Renderer::BeginFrame(glm::ivec2 drawableSize) {
    size_ = glm::max(drawableSize, glm::ivec2(1));
    target_ = SceneTargetSize(size_, sceneScale_);
    stats_ = {};
    if (!impl_->targetsUsed && impl_->sceneFbo) {
        impl_->ReleaseTargets();
        impl_->finish.Release();
    }
    impl_->targetsUsed = false;
    // Without shadows (the level's or a cut's) the maps go, so what a cut makes later (a scene
    // target of its own size) takes their room rather than adding to it.
    const bool maps = impl_->shadowFbo || impl_->plainFbo;
    if (maps && !ShadowsDrawn()) impl_->ReleaseShadow();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(env_.skyColor.r, env_.skyColor.g, env_.skyColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

namespace {

// Adds each phase's time to its slot while profiling; waits for the GPU so the times are real.
class PhaseTimer {
  public:
    explicit PhaseTimer(bool on) : on_(on) {}
    void Mark(double* slot) {
        if (!on_) return;
        glFinish();
        auto now = std::chrono::steady_clock::now();
        *slot += std::chrono::duration<double, std::milli>(now - last_).count();
        last_ = now;
    }

  private:
    bool on_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// State every pass starts from (other layers, such as ImGui, change it between frames).
void ResetState() {
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
}

}  // namespace

void Renderer::Render(const ViewCamera& camera, std::span<const DrawItem> items,
                      const FxList& fxList) {
    Impl& m = *impl_;
    ++stats_.cameras;
    const View view = ViewOf(camera);
    if (!view.direct) {
        m.EnsureTargets(target_, SamplesUsed());
        m.targetsUsed = true;
        ++stats_.offscreenViews;
    }
    m.ChooseLamps(env_.lamps, view.position);
    PhaseTimer timer(profiling_);
    ResetState();
    CullAndSort(view, items);
    timer.Mark(&stats_.cpuMs);
    ShadowSetup shadow;
    if (view.shadows) {
        // The first camera of a frame keeps the cached layer; another one (a second view)
        // draws every caster into a map of its own.
        const int size = view.shadowSize;
        shadow = shadowCache_ && stats_.cameras == 1 ? CachedShadowPass(view, items, size)
                                                     : ShadowPass(view, items, size);
        timer.Mark(&stats_.shadowMs);
    }
    MainPass(view, shadow);
    stats_.litPrograms = static_cast<int>(
        std::count_if(m.lit.begin(), m.lit.end(), [](const auto& v) { return v != nullptr; }));
    timer.Mark(&stats_.sceneMs);
    EffectsPass(view, fxList);
    timer.Mark(&stats_.fxMs);
    Composite(view);
    timer.Mark(&stats_.compositeMs);
}

Renderer::View Renderer::ViewOf(const ViewCamera& camera) const {
    const QualityLevel& q = QualityLevelAt(quality_);
    ViewCamera drawn = camera;
    glm::vec2 fade(kNoFade, kNoFade + 1.0f);
    if (q.drawDistance > 0.0f && drawn.far > q.drawDistance) {
        drawn.far = std::max(q.drawDistance, drawn.near * 2.0f);
        fade = glm::vec2(kFadeFrom, 1.0f) * drawn.far;
    }
    const glm::mat4 viewProj = Projection(drawn) * drawn.view;
    const glm::mat4 invView = glm::inverse(drawn.view);
    return View{drawn,
                ViewportIn(drawn.viewport, target_),
                ViewportPixels(drawn),
                viewProj,
                invView,
                glm::vec3(invView[3]),
                FrustumOf(viewProj),
                glm::normalize(env_.sun.direction),
                q,
                ShadowsDrawn(),
                shadowCut_ == 1 ? std::max(q.shadowMapSize / 2, 256) : q.shadowMapSize,
                fade,
                impl_->windowDepth && !camera.colorGrading && !bloom_ && !shafts_ && !smoothing_ &&
                    impl_->TargetSamples(SamplesUsed()) == 0 && target_ == size_};
}

void Renderer::CullAndSort(const View& view, std::span<const DrawItem> items) {
    Impl& m = *impl_;
    // Opaque front to back (fewer shaded pixels), blended back to front.
    // A view whose shadows are cut (adaptive quality) keeps its level's programs with their taps
    // turned off, as a surface that receives no shadows does, rather than building its own.
    const int taps = LevelHasShadows(view.quality) ? view.quality.shadowTaps : 0;
    m.opaque.clear();
    m.transparent.clear();
    for (const DrawItem& it : items) {
        if (!it.mesh || !it.mesh->Valid()) continue;
        glm::vec4 s = WorldSphere(*it.mesh, it.model);
        if (SphereOutside(view.frustum, glm::vec3(s), s.w)) {
            ++stats_.culled;
            continue;
        }
        float d = glm::dot(glm::vec3(s) - view.position, glm::vec3(-view.invView[2]));
        bool blended = it.material && it.material->baseColor.a < 0.999f;
        int variant = Impl::VariantIndex(taps, it.material && it.material->texture,
                                         it.material && it.material->Layered());
        if (taps > 0 && (!view.shadows || !it.receiveShadow)) variant += Impl::kUnshadowed;
        (blended ? m.transparent : m.opaque).push_back({&it, d, variant});
    }
    // Opaque: by shader variant, mesh and material (so that they batch), nearest first.
    std::sort(m.opaque.begin(), m.opaque.end(), [](const Impl::Sorted& a, const Impl::Sorted& b) {
        if (a.variant != b.variant) return a.variant < b.variant;
        if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
        if (a.item->material != b.item->material) return a.item->material < b.item->material;
        return a.key < b.key;
    });
    std::sort(m.transparent.begin(), m.transparent.end(),
              [](const Impl::Sorted& a, const Impl::Sorted& b) { return a.key > b.key; });
}

namespace {

glm::mat4 LightView(glm::vec3 lightDir) {
    const glm::vec3 up = std::abs(lightDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::lookAt(glm::vec3(0.0f), lightDir, up);
}

// Casters up to this far towards the sun beyond the covered sphere still count.
constexpr float kShadowBack = 80.0f;

std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

}  // namespace

// A sphere in light space that the shadow map covers, its centre snapped to whole texels so
// that shadows do not shimmer while it follows the view.
struct Renderer::ShadowSphere {
    glm::vec3 centre{0.0f};  // in the light's view space
    float radius = 0.0f;
    glm::mat4 sliceViewProj{1.0f};  // the part of the view that gets shadows
};

Renderer::ShadowSphere Renderer::SliceSphere(const View& view) const {
    const ViewCamera& camera = view.camera;
    const glm::ivec4 vp = view.window;  // the shape the picture has, at any scene scale
    ShadowSphere out;
    // A sphere round the camera frustum slice that gets shadows.
    float farS = std::min(camera.far, env_.shadowDistance);
    float aspect = static_cast<float>(vp.z) / static_cast<float>(vp.w);
    if (camera.aspect > 0.0f) aspect = camera.aspect;
    glm::mat4 sliceProj = glm::perspective(glm::radians(std::clamp(camera.fovY, 1.0f, 179.0f)),
                                           aspect, std::max(camera.near, 1e-3f), farS);
    out.sliceViewProj = sliceProj * camera.view;
    glm::mat4 inv = glm::inverse(out.sliceViewProj);
    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        glm::vec4 c = inv * glm::vec4((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                                      (i & 4) ? 1.0f : -1.0f, 1.0f);
        corners[i] = glm::vec3(c) / c.w;
        centre += corners[i];
    }
    centre /= 8.0f;
    float radius = 0.0f;
    for (const auto& c : corners) radius = std::max(radius, glm::length(c - centre));
    out.radius = std::ceil(radius * 4.0f) / 4.0f;  // steadier size while the camera turns
    out.centre = glm::vec3(LightView(view.lightDir) * glm::vec4(centre, 1.0f));
    return out;
}

Renderer::ShadowSetup Renderer::ShadowFor(const View& view, const ShadowSphere& area,
                                          int size) const {
    ShadowSetup out;
    const float texelWorld = 2.0f * area.radius / static_cast<float>(size);
    glm::vec3 lc = area.centre;
    lc.x = std::floor(lc.x / texelWorld) * texelWorld;
    lc.y = std::floor(lc.y / texelWorld) * texelWorld;
    const float r = area.radius;
    glm::mat4 lightProj =
        glm::ortho(lc.x - r, lc.x + r, lc.y - r, lc.y + r, -lc.z - r - kShadowBack, -lc.z + r);
    out.lightViewProj = lightProj * LightView(view.lightDir);
    out.texel = 1.0f / static_cast<float>(size);
    out.normalOffset = texelWorld * 1.2f;
    out.light = FrustumOf(out.lightViewProj);
    out.slice = FrustumOf(area.sliceViewProj);
    out.sweep = view.lightDir * (2.0f * r + kShadowBack);
    return out;
}

namespace {

// A caster matters only when its shadow (its sphere swept along the light) can reach the part
// of the view that gets shadows.
bool ShadowOutsideView(const Frustum& slice, glm::vec3 sweep, glm::vec3 c, float r) {
    for (const Plane& p : slice)
        if (glm::dot(p.n, c) + p.d < -r && glm::dot(p.n, c + sweep) + p.d < -r) return true;
    return false;
}

// Starts drawing depth into a shadow map's framebuffer.
void BeginShadowDraw(GLuint fbo, int size, bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
}

void EndShadowDraw() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
}

}  // namespace

void Renderer::Impl::DrawCasters(std::vector<Sorted>& list, const glm::mat4& lightViewProj,
                                 RenderStats& stats) {
    // Back faces are culled here too (half the triangles never reach llvmpipe's setup);
    // double-sided materials cast from both sides (variant 1).
    std::sort(list.begin(), list.end(), [](const Sorted& a, const Sorted& b) {
        if (a.variant != b.variant) return a.variant < b.variant;
        return a.item->mesh < b.item->mesh;
    });
    groups.clear();
    instanceData.clear();
    BuildGroups(list, true);
    UploadInstances();
    depth.Use();
    glUniformMatrix4fv(depthLightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    bool shadowCull = true;
    glEnable(GL_CULL_FACE);
    for (const auto& g : groups) {
        bool wantCull = g.variant == 0;
        if (wantCull != shadowCull) {
            shadowCull = wantCull;
            shadowCull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        }
        DrawGroup(g, false);
        ++stats.shadowDraws;
        stats.shadowInstances += g.count;
    }
}

Renderer::ShadowSetup Renderer::ShadowPass(const View& view, std::span<const DrawItem> items,
                                           int size) {
    Impl& m = *impl_;
    ShadowSetup out = ShadowFor(view, SliceSphere(view), size);
    m.EnsurePlainShadow(size);
    out.map = m.plainTex;
    m.casters.clear();
    for (const DrawItem& it : items) {
        if (!it.castShadow || !it.mesh || !it.mesh->Valid()) continue;
        if (it.material && it.material->baseColor.a < 0.5f) continue;
        glm::vec4 s = WorldSphere(*it.mesh, it.model);
        if (SphereOutside(out.light, glm::vec3(s), s.w)) continue;
        if (ShadowOutsideView(out.slice, out.sweep, glm::vec3(s), s.w)) continue;
        int twoSided = it.material && it.material->doubleSided ? 1 : 0;
        m.casters.push_back({&it, 0.0f, twoSided});
    }
    BeginShadowDraw(m.plainFbo, size, true);
    m.DrawCasters(m.casters, out.lightViewProj, stats_);
    EndShadowDraw();
    return out;
}

Renderer::ShadowSetup Renderer::CachedShadowPass(const View& view, std::span<const DrawItem> items,
                                                 int size) {
    Impl& m = *impl_;
    m.EnsureShadow(size);
    Impl::ShadowCache& c = m.cache;
    const ShadowSphere need = SliceSphere(view);
    const glm::vec3 off = need.centre - c.centre;
    const bool inside = c.valid && c.size == size && c.lightDir == view.lightDir &&
                        glm::length(glm::vec2(off)) + need.radius <= c.radius &&
                        std::abs(off.z) + need.radius <= c.radius;
    if (!inside) {
        c.valid = false;
        c.size = size;
        c.lightDir = view.lightDir;
        c.radius = need.radius * kCacheMargin;
        const float texelWorld = 2.0f * c.radius / static_cast<float>(size);
        c.centre = need.centre;
        c.centre.x = std::floor(c.centre.x / texelWorld) * texelWorld;
        c.centre.y = std::floor(c.centre.y / texelWorld) * texelWorld;
    }
    ShadowSphere area = need;
    area.centre = c.centre;
    area.radius = c.radius;
    ShadowSetup out = ShadowFor(view, area, size);
    out.map = m.shadowTex;

    m.casters.clear();
    m.movers.clear();
    std::uint64_t still = 1469598103934665603ull;
    for (const DrawItem& it : items) {
        if (!it.castShadow || !it.mesh || !it.mesh->Valid()) continue;
        if (it.material && it.material->baseColor.a < 0.5f) continue;
        glm::vec4 s = WorldSphere(*it.mesh, it.model);
        if (SphereOutside(out.light, glm::vec3(s), s.w)) continue;
        int twoSided = it.material && it.material->doubleSided ? 1 : 0;
        if (it.moving) {
            if (!ShadowOutsideView(out.slice, out.sweep, glm::vec3(s), s.w))
                m.movers.push_back({&it, s.w, twoSided});
            continue;
        }
        const Mesh* mesh = it.mesh;
        still = Mix(still, &mesh, sizeof mesh);
        still = Mix(still, &it.model, sizeof it.model);
        still = Mix(still, &twoSided, sizeof twoSided);
        m.casters.push_back({&it, 0.0f, twoSided});
    }
    glDisable(GL_SCISSOR_TEST);
    if (!c.valid || still != c.casters) {
        BeginShadowDraw(m.shadowFbo, size, true);
        m.DrawCasters(m.casters, out.lightViewProj, stats_);
        EndShadowDraw();
        c.valid = true;
        c.casters = still;
        stats_.shadowRebuilt = true;
    } else {
        m.RestorePatches(c.moverRects, c.patchSpots);
    }
    c.moverRects.clear();
    c.patchSpots.clear();
    if (!m.movers.empty()) {
        const float texelsPerMetre = static_cast<float>(size) / (2.0f * c.radius);
        for (const Impl::Sorted& s : m.movers) {
            const glm::vec3 centre(WorldSphere(*s.item->mesh, s.item->model));
            const glm::vec4 p = out.lightViewProj * glm::vec4(centre, 1.0f);
            const glm::vec2 t = (glm::vec2(p) * 0.5f + 0.5f) * static_cast<float>(size);
            const float r = s.key * texelsPerMetre + 2.0f;
            // A caster placed nowhere (a broken transform) covers no texels.
            if (!std::isfinite(t.x) || !std::isfinite(t.y) || !std::isfinite(r)) continue;
            // Clamped before the conversion: a caster far outside the map stays in range too.
            const float edge = static_cast<float>(size);
            const glm::ivec2 lo(glm::clamp(glm::floor(t - r), 0.0f, edge));
            const glm::ivec2 hi(glm::clamp(glm::ceil(t + r), 0.0f, edge));
            if (hi.x > lo.x && hi.y > lo.y) c.moverRects.push_back({lo.x, lo.y, hi.x, hi.y});
        }
        // Patches that do not fit leave nothing to restore from: the next frame redraws the
        // layer.
        if (!m.SavePatches(c.moverRects, c.patchSpots)) {
            c.valid = false;
            c.moverRects.clear();
        }
        stats_.shadowMovers = static_cast<int>(m.movers.size());
        BeginShadowDraw(m.shadowFbo, size, false);
        m.DrawCasters(m.movers, out.lightViewProj, stats_);
        EndShadowDraw();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return out;
}

void Renderer::MainPass(const View& view, const ShadowSetup& shadow) {
    Impl& m = *impl_;
    const glm::ivec4 vp = view.viewport;
    // A mirroring view (the scene cameras': +X to the right of a view along +Z) turns the
    // on-screen winding of every front face round.
    glFrontFace(glm::determinant(glm::mat3(view.camera.view)) < 0.0f ? GL_CW : GL_CCW);
    glBindFramebuffer(GL_FRAMEBUFFER, view.direct ? 0 : m.sceneFbo);
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glClearColor(env_.skyColor.r, env_.skyColor.g, env_.skyColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const int stamp = ++m.passStamp;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, view.shadows ? shadow.map : m.noShadowTex);
    glActiveTexture(GL_TEXTURE0);

    static const SurfaceMaterial kDefaultMaterial{};
    Impl::LitVariant* current = nullptr;
    const SurfaceMaterial* lastMat = nullptr;
    int shadowed = -1;  // what the current program's uShadowed holds (-1: unknown)
    bool cullOn = true;
    // Groups: opaque ones nearest first within each shader variant, then the blended items
    // one by one, farthest first.
    m.groups.clear();
    m.instanceData.clear();
    m.BuildGroups(m.opaque, false);
    std::stable_sort(m.groups.begin(), m.groups.end(),
                     [](const Impl::Group& a, const Impl::Group& b) {
                         return a.variant != b.variant ? a.variant < b.variant : a.key < b.key;
                     });
    const std::size_t opaqueGroups = m.groups.size();
    for (const auto& t : m.transparent) {
        m.groups.push_back({t.item->mesh, t.item->material, t.variant, t.key,
                            static_cast<GLint>(m.instanceData.size() / Impl::kInstanceFloats), 1});
        m.AddInstance(t.item->model);
    }
    m.UploadInstances();
    for (std::size_t gi = 0; gi < m.groups.size(); ++gi) {
        const Impl::Group& g = m.groups[gi];
        if (gi == opaqueGroups) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const SurfaceMaterial* mat = g.material ? g.material : &kDefaultMaterial;
        Impl::LitVariant& v = m.Lit(Impl::ProgramOf(g.variant));
        const Impl::LitLoc& L = v.loc;
        if (&v != current) {
            v.program.Use();
            current = &v;
            lastMat = nullptr;
            shadowed = -1;
            if (v.stamp != stamp) {
                v.stamp = stamp;
                Impl::SetPassUniforms(L, view, shadow, env_);
                m.SetLampUniforms(L);
            }
        }
        if (mat != lastMat) {
            Impl::SetMaterialUniforms(L, *mat);
            if (Impl::IsLayered(g.variant)) m.SetLayerUniforms(L, *mat);
            if (mat->doubleSided == cullOn) {
                cullOn = !mat->doubleSided;
                cullOn ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
            }
            lastMat = mat;
        }
        if (Impl::IsLayered(g.variant)) Impl::SetBoundsUniforms(L, *g.mesh);
        if (const int want = Impl::Shadowed(g.variant) ? 1 : 0; want != shadowed) {
            glUniform1i(L.shadowed, want);
            shadowed = want;
        }
        m.DrawGroup(g, true);
        ++stats_.drawCalls;
        stats_.instances += g.count;
        stats_.triangles += static_cast<long>(g.mesh->IndexCount() / 3) * g.count;
    }
    if (m.groups.size() > opaqueGroups) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    if (!cullOn) glEnable(GL_CULL_FACE);
}

void Renderer::EffectsPass(const View& view, const FxList& fxList) {
    Impl& m = *impl_;
    if (fxList.trails.empty() && fxList.particles.empty() && fxList.rain.empty()) {
        glBindVertexArray(0);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m.fxVao);
    bool programSet = false;
    auto drawFx = [&](bool round) {
        if (m.fxScratch.empty()) return;
        if (!programSet) {
            m.FxProgram().Use();
            glUniformMatrix4fv(m.fxViewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
            programSet = true;
        }
        m.UploadFx(m.fxScratch);
        glUniform1i(m.fxRound, round ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m.fxScratch.size()));
        stats_.fxVertices += static_cast<int>(m.fxScratch.size());
    };
    m.fxScratch.clear();
    if (view.quality.trails) {
        for (const TrailStrip* t : fxList.trails) {
            if (t) t->BuildGeometry(m.fxScratch);
        }
    }
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    drawFx(false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    m.fxScratch.clear();
    for (const RainCurtain* r : fxList.rain) {
        if (r) r->BuildGeometry(m.fxScratch, view.position);
    }
    drawFx(false);
    m.fxScratch.clear();
    if (view.quality.particleStride > 0) {
        for (const ParticleSystem* p : fxList.particles) {
            if (p) p->BuildGeometry(m.fxScratch, view.camera.view, view.quality.particleStride);
        }
    }
    drawFx(true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void Renderer::Composite(const View& view) {
    glFrontFace(GL_CCW);
    glDisable(GL_SCISSOR_TEST);
    if (!view.direct) Finish(view);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glUseProgram(0);
}

void Renderer::Finish(const View& view) {
    Impl& m = *impl_;
    const glm::ivec4 vp = view.viewport;
    PostInput in;
    if (view.camera.colorGrading) in.grading = &env_.grading;
    if (bloom_) in.bloom = &env_.bloom;
    if (shafts_) {
        // The sun stands opposite the way its light travels, at infinity; the rays show only
        // for a camera that faces it (fading out as it turns away).
        const glm::vec4 clip = view.viewProj * glm::vec4(-view.lightDir, 0.0f);
        const float facing = glm::dot(glm::vec3(-view.invView[2]), -view.lightDir);
        const float strength = glm::smoothstep(0.05f, 0.5f, facing) * env_.shafts.strength;
        if (clip.w > 1e-4f && strength > 0.01f) {
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            const glm::vec2 onViewport = ndc * 0.5f + 0.5f;
            in.sunUv =
                (glm::vec2(vp.x, vp.y) + onViewport * glm::vec2(vp.z, vp.w)) / glm::vec2(target_);
            in.shaftColor = env_.sun.color * strength;
            in.skyColor = env_.skyColor;
            in.shafts = &env_.shafts;
        }
    }
    const bool effects = in.grading || in.bloom || in.shafts;
    // Edge smoothing reads the single-sampled picture (it runs only without multisampling)
    // and writes the window, or a picture of its own for the screen effects.
    const bool smooth = smoothing_ && m.targetSamples == 0 && m.sceneColorTex;
    // A scene drawn smaller is finished at its own size, then scaled up to the window.
    const bool scaled = target_ != size_;
    GLuint finished = 0;  // the framebuffer that holds the finished picture at the target's size
    if (smooth && !effects) {
        finished = scaled ? m.finish.Ensure(target_) : 0;
        m.smoothing.Draw(m.sceneColorTex, target_, vp, finished);
    } else if (!effects) {
        finished = m.sceneFbo;
        if (scaled && m.targetSamples > 0) {
            m.CopyScene(vp, m.resolveFbo);  // a multisampled picture is resolved first
            finished = m.resolveFbo;
        } else if (!scaled) {
            m.CopyScene(vp, 0);
        }
    } else {
        in.scene = m.sceneColorTex;
        if (smooth) {
            m.smoothing.Draw(m.sceneColorTex, target_, vp,
                             m.smoothing.TargetFramebuffer(target_));
            in.scene = m.smoothing.TargetTexture();
        }
        if (m.targetSamples > 0) {
            m.CopyScene(vp, m.resolveFbo);
            in.scene = m.resolveTex;
        }
        in.targetSize = target_;
        in.viewport = vp;
        finished = scaled ? m.finish.Ensure(target_) : 0;
        in.destination = finished;
        m.postFx.Draw(in);
    }
    if (scaled) {
        const glm::ivec4 w = view.window;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, finished);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, w.x, w.y, w.x + w.z, w.y + w.w,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
}

}  // namespace bd::gl
