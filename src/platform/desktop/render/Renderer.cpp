#include "platform/desktop/render/Renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/render/GlProgram.h"
#include "platform/desktop/render/SurfaceMaterial.h"
#include "platform/desktop/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/desktop/render/Texture.h"
#include "platform/render/TrailStrip.h"

namespace bd::gl {
namespace {

constexpr QualityLevel kQualityLevels[] = {
    {"High", true, 2048, 4},
    {"Medium", true, 1024, 1},
    {"Low", false, 0, 0},
};
constexpr int kQualityCount = static_cast<int>(std::size(kQualityLevels));

// ---- shaders ----

// The lit shader is built in variants (shadow taps 0/1/4, textured or not) rather than
// branching on uniforms: llvmpipe runs every instruction of a shader for every pixel.
const char* kLitVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;      // per instance
layout(location = 7) in mat3 aNormalMat;  // per instance
uniform mat4 uViewProj;
uniform vec2 uUvScale;
// Few varyings: llvmpipe sets up every varying of every triangle on one thread.
out vec3 vWorld;
out vec3 vNormal;
#if HAS_TEX
out vec2 vUv;
#endif
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = aNormalMat * aNormal;
#if HAS_TEX
    vUv = aUv * uUvScale;
#endif
    gl_Position = uViewProj * w;
}
)";

const char* kLitFs = R"(
in vec3 vWorld;
in vec3 vNormal;
#if HAS_TEX
in vec2 vUv;
#endif
uniform vec4 uBaseColor;
uniform sampler2D uTex;
uniform float uMetallic;
uniform float uShininess;  // from the smoothness, worked out once per material
uniform float uSpecScale;  // energy normalisation times smoothness
uniform float uReflect;    // sky reflection strength (metals)
uniform vec3 uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform sampler2DShadow uShadow;
uniform mat4 uLightViewProj;
uniform float uNormalOffset;
uniform float uShadowTexel;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;

float ShadowFactor(vec3 n) {
#if SHADOW_TAPS == 0
    return 1.0;
#else
    // Light-space position, pushed out along the normal against shadow acne.
    vec3 p = (uLightViewProj * vec4(vWorld + n * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
    // Outside the map (beyond the shadow distance) is lit; the compare clamps at the edges.
    p.z = min(p.z, 1.0);
#if SHADOW_TAPS == 1
    return texture(uShadow, p);
#else
    float o = uShadowTexel * 0.75;
    float s = texture(uShadow, p + vec3(-o, -o, 0.0));
    s += texture(uShadow, p + vec3(o, -o, 0.0));
    s += texture(uShadow, p + vec3(-o, o, 0.0));
    s += texture(uShadow, p + vec3(o, o, 0.0));
    return s * 0.25;
#endif
#endif
}

void main() {
    vec4 albedo = uBaseColor;
#if HAS_TEX
    albedo *= texture(uTex, vUv);
#endif
    vec3 base = albedo.rgb * albedo.rgb;  // display values to (about) linear: gamma 2
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 l = -uLightDir;
    vec3 toEye = uCameraPos - vWorld;
    float invDist = inversesqrt(max(dot(toEye, toEye), 1e-8));
    float dist = 1.0 / invDist;
    vec3 v = toEye * invDist;
    vec3 h = normalize(l + v);
    float ndl = max(dot(n, l), 0.0);
    float highlight = pow(max(dot(n, h), 0.0), uShininess) * uSpecScale * ndl;
    vec3 specColor = mix(vec3(0.04), base, uMetallic);
    vec3 diffuse = base * (1.0 - uMetallic);
    vec3 hemi = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 sun = uLightColor * ShadowFactor(n);
    // Blinn-Phong with a hemisphere ambient and a fake sky reflection for metals.
    vec3 c = diffuse * (hemi + sun * ndl) + specColor * (sun * highlight + hemi * uReflect);
    c += uEmission;
    c = sqrt(clamp(c, 0.0, 1.0));
    float fog = 1.0 - exp(-uFogDensity * dist);
    fragColor = vec4(mix(c, uFogColor, fog), albedo.a);
}
)";

const char* kDepthVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (aModel * vec4(aPos, 1.0)); }
)";

const char* kDepthFs = R"(#version 330 core
void main() {}
)";

const char* kFxVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kFxFs = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform int uRound;
out vec4 fragColor;
void main() {
    float a = vColor.a;
    if (uRound != 0) a *= 1.0 - smoothstep(0.35, 1.0, length(vUv));
    if (a <= 0.002) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

const char* kPostVs = R"(#version 330 core
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kPostFs = R"(#version 330 core
uniform sampler2D uScene;
uniform vec4 uRect;  // viewport x, y, w, h in pixels
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uLift;
uniform vec3 uGain;
uniform float uVignette;
out vec4 fragColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 c = texelFetch(uScene, p, 0).rgb * uExposure;
    c = clamp(c, 0.0, 1.0);
    c = mix(c, c * c * (3.0 - 2.0 * c), uContrast);
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, uSaturation);
    c = c * uGain + uLift * (1.0 - c);
    vec2 d = (gl_FragCoord.xy - uRect.xy) / uRect.zw - 0.5;
    c *= 1.0 - uVignette * dot(d, d) * 2.0;
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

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

int RoundSamples(int s) {
    if (s >= 8) return 8;
    if (s >= 4) return 4;
    if (s >= 2) return 2;
    return 0;
}

}  // namespace

struct Renderer::Impl {
    GlProgram depth, fx, post;
    struct LitLoc {
        GLint viewProj, lightViewProj, uvScale, normalOffset, baseColor, tex,
            metallic, shininess, specScale, reflect, emission, lightDir, lightColor, ambientSky, ambientGround,
            cameraPos, shadow, shadowTexel, fogColor, fogDensity;
    };
    struct LitVariant {
        GlProgram program;
        LitLoc loc{};
        int stamp = -1;  // the camera pass whose per-pass uniforms it holds
    };
    // Index: taps (0, 1, 4 -> 0, 1, 2) * 2 + textured.
    std::array<std::unique_ptr<LitVariant>, 6> lit;
    int passStamp = 0;

    static int VariantIndex(int taps, bool textured) {
        return (taps == 0 ? 0 : taps == 1 ? 1 : 2) * 2 + (textured ? 1 : 0);
    }

    LitVariant& Lit(int index) {
        auto& v = lit[static_cast<std::size_t>(index)];
        if (!v) {
            int taps = index / 2 == 0 ? 0 : index / 2 == 1 ? 1 : 4;
            std::string head = "#version 330 core\n#define SHADOW_TAPS " + std::to_string(taps) +
                               "\n#define HAS_TEX " + std::to_string(index % 2) + "\n";
            std::string vs = head + kLitVs;
            std::string fs = head + kLitFs;
            v = std::make_unique<LitVariant>();
            v->program = GlProgram(vs.c_str(), fs.c_str(), "lit");
            GLuint p = v->program.Id();
            auto u = [&](const char* n) { return glGetUniformLocation(p, n); };
            v->loc = {u("uViewProj"),    u("uLightViewProj"),
                      u("uUvScale"),     u("uNormalOffset"), u("uBaseColor"),  u("uTex"),
                      u("uMetallic"),    u("uShininess"),    u("uSpecScale"),  u("uReflect"),
                      u("uEmission"),   u("uLightDir"),
                      u("uLightColor"),  u("uAmbientSky"),   u("uAmbientGround"),
                      u("uCameraPos"),   u("uShadow"),       u("uShadowTexel"), u("uFogColor"),
                      u("uFogDensity")};
        }
        return *v;
    }
    GLint depthLightViewProj = -1;
    GLint fxViewProj = -1, fxRound = -1;
    struct PostLoc {
        GLint scene, rect, exposure, contrast, saturation, lift, gain, vignette;
    } postLoc{};

    GLuint emptyVao = 0;
    GLuint fxVao = 0, fxVbo = 0;
    std::size_t fxCapacity = 0;
    std::vector<FxVertex> fxScratch;

    // Scene target (multisampled renderbuffers, or a colour texture when not multisampled).
    GLuint sceneFbo = 0, sceneColorRb = 0, sceneColorTex = 0, sceneDepthRb = 0;
    // Resolve target for grading a multisampled scene.
    GLuint resolveFbo = 0, resolveTex = 0;
    glm::ivec2 targetSize{0};
    int targetSamples = -1;

    GLuint shadowFbo = 0, shadowTex = 0;
    int shadowSize = 0;

    GLuint whiteTex = 0;
    int maxSamples = 0;

    struct Sorted {
        const DrawItem* item;
        float key;
        int variant;
    };
    std::vector<Sorted> opaque, transparent, casters;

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
            Group g{a.mesh, a.material, list[i].variant, list[i].key,
                    static_cast<GLint>(instanceData.size() / kInstanceFloats), 0};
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

    Impl()
        : depth(kDepthVs, kDepthFs, "shadow depth"),
          fx(kFxVs, kFxFs, "fx"),
          post(kPostVs, kPostFs, "colour grading") {
        // Build the common variants now so a shader error shows at construction.
        Lit(VariantIndex(0, false));
        Lit(VariantIndex(4, false));
        depthLightViewProj = depth.Uniform("uLightViewProj");
        glGenBuffers(1, &instanceVbo);
        fxViewProj = fx.Uniform("uViewProj");
        fxRound = fx.Uniform("uRound");
        GLuint q = post.Id();
        auto v = [&](const char* n) { return glGetUniformLocation(q, n); };
        postLoc = {v("uScene"), v("uRect"), v("uExposure"), v("uContrast"),
                   v("uSaturation"), v("uLift"), v("uGain"), v("uVignette")};

        glGenVertexArrays(1, &emptyVao);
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
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    }

    ~Impl() {
        ReleaseTargets();
        ReleaseShadow();
        glDeleteTextures(1, &whiteTex);
        glDeleteBuffers(1, &instanceVbo);
        glDeleteBuffers(1, &fxVbo);
        glDeleteVertexArrays(1, &fxVao);
        glDeleteVertexArrays(1, &emptyVao);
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

    void ReleaseShadow() {
        if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
        if (shadowTex) glDeleteTextures(1, &shadowTex);
        shadowFbo = shadowTex = 0;
        shadowSize = 0;
    }

    static GLuint MakeColorTexture(glm::ivec2 size) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    void EnsureTargets(glm::ivec2 size, int samples) {
        samples = std::min(samples, maxSamples);
        if (samples < 2) samples = 0;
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

    void EnsureShadow(int size) {
        if (size == shadowSize && shadowFbo) return;
        ReleaseShadow();
        shadowSize = size;
        glGenTextures(1, &shadowTex);
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        // 16 bits: ample for an orthographic (linear) depth range of a few hundred metres, and
        // half the bytes to clear and read on a software rasteriser.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // outside the map: lit
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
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

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

int Renderer::QualityLevelCount() { return kQualityCount; }

const QualityLevel& Renderer::QualityLevelAt(int index) {
    return kQualityLevels[std::clamp(index, 0, kQualityCount - 1)];
}

void Renderer::SetQualityLevel(int index) { quality_ = std::clamp(index, 0, kQualityCount - 1); }

void Renderer::SetMultisampleCount(int samples) { samples_ = RoundSamples(samples); }

void Renderer::SetTextureSizeLimit(int level) { Texture::SetSizeLimit(level); }

int Renderer::TextureSizeLimit() const { return Texture::SizeLimit(); }

glm::ivec4 Renderer::ViewportPixels(const ViewCamera& c) const {
    glm::vec4 v = glm::clamp(c.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    int x = static_cast<int>(std::lround(v.x * static_cast<float>(size_.x)));
    int y = static_cast<int>(std::lround(v.y * static_cast<float>(size_.y)));
    int w = static_cast<int>(std::lround(v.z * static_cast<float>(size_.x)));
    int h = static_cast<int>(std::lround(v.w * static_cast<float>(size_.y)));
    w = std::clamp(w, 1, std::max(1, size_.x - x));
    h = std::clamp(h, 1, std::max(1, size_.y - y));
    return {x, y, w, h};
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
    stats_ = {};
    impl_->EnsureTargets(size_, samples_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(env_.skyColor.r, env_.skyColor.g, env_.skyColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::Render(const ViewCamera& camera, std::span<const DrawItem> items, const FxList& fxList) {
    Impl& m = *impl_;
    if (m.targetSize != size_ || !m.sceneFbo) m.EnsureTargets(size_, samples_);
    ++stats_.cameras;
    const glm::ivec4 vp = ViewportPixels(camera);
    const glm::mat4 proj = Projection(camera);
    const glm::mat4 viewProj = proj * camera.view;
    const glm::mat4 invView = glm::inverse(camera.view);
    const glm::vec3 camPos = glm::vec3(invView[3]);
    const Frustum viewFrustum = FrustumOf(viewProj);
    const glm::vec3 lightDir = glm::normalize(env_.sun.direction);
    const QualityLevel& q = QualityLevelAt(quality_);
    auto last = std::chrono::steady_clock::now();
    auto Mark = [&](double* slot) {
        if (!profiling_) return;
        glFinish();
        auto now = std::chrono::steady_clock::now();
        *slot += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
    };

    // Common state (other layers, such as ImGui, change it between frames).
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);

    // Sort visible items: opaque front to back (fewer shaded pixels), blended back to front.
    const bool shadows = q.shadows && q.shadowMapSize > 0;
    const int taps = shadows ? q.shadowTaps : 0;
    m.opaque.clear();
    m.transparent.clear();
    for (const DrawItem& it : items) {
        if (!it.mesh || !it.mesh->Valid()) continue;
        glm::vec4 s = WorldSphere(*it.mesh, it.model);
        if (SphereOutside(viewFrustum, glm::vec3(s), s.w)) {
            ++stats_.culled;
            continue;
        }
        float d = glm::dot(glm::vec3(s) - camPos, glm::vec3(-invView[2]));
        bool blended = it.material && it.material->baseColor.a < 0.999f;
        int variant = Impl::VariantIndex(it.receiveShadow ? taps : 0,
                                         it.material && it.material->texture);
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
    Mark(&stats_.cpuMs);

    // ---- shadow pass ----
    glm::mat4 lightViewProj(1.0f);
    float shadowTexel = 0.0f;
    float normalOffset = 0.0f;
    if (shadows) {
        m.EnsureShadow(q.shadowMapSize);
        // Fit a sphere round the camera frustum slice that gets shadows.
        float farS = std::min(camera.far, env_.shadowDistance);
        float aspect = static_cast<float>(vp.z) / static_cast<float>(vp.w);
        if (camera.aspect > 0.0f) aspect = camera.aspect;
        glm::mat4 sliceProj = glm::perspective(glm::radians(std::clamp(camera.fovY, 1.0f, 179.0f)),
                                               aspect, std::max(camera.near, 1e-3f), farS);
        glm::mat4 inv = glm::inverse(sliceProj * camera.view);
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
        radius = std::ceil(radius * 4.0f) / 4.0f;  // steadier size while the camera turns
        const float texelWorld = 2.0f * radius / static_cast<float>(q.shadowMapSize);
        glm::vec3 up = std::abs(lightDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), lightDir, up);
        // Snap the centre to whole texels in light space so shadows do not shimmer.
        glm::vec3 lc = glm::vec3(lightView * glm::vec4(centre, 1.0f));
        lc.x = std::floor(lc.x / texelWorld) * texelWorld;
        lc.y = std::floor(lc.y / texelWorld) * texelWorld;
        const float back = 80.0f;  // casters up to this far towards the sun still count
        glm::mat4 lightProj =
            glm::ortho(lc.x - radius, lc.x + radius, lc.y - radius, lc.y + radius,
                       -lc.z - radius - back, -lc.z + radius);
        lightViewProj = lightProj * lightView;
        shadowTexel = 1.0f / static_cast<float>(q.shadowMapSize);
        normalOffset = texelWorld * 1.2f;
        const Frustum lightFrustum = FrustumOf(lightViewProj);
        // A caster matters only when its shadow (its sphere swept along the light) can reach
        // the part of the view that gets shadows.
        const Frustum slice = FrustumOf(sliceProj * camera.view);
        const glm::vec3 sweep = lightDir * (2.0f * radius + back);
        auto shadowOutsideView = [&](glm::vec3 c, float r) {
            for (const Plane& p : slice) {
                if (glm::dot(p.n, c) + p.d < -r && glm::dot(p.n, c + sweep) + p.d < -r) return true;
            }
            return false;
        };

        glBindFramebuffer(GL_FRAMEBUFFER, m.shadowFbo);
        glViewport(0, 0, q.shadowMapSize, q.shadowMapSize);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        // Back faces are culled here too (half the triangles never reach llvmpipe's setup);
        // double-sided materials cast from both sides (variant 1 below).
        m.casters.clear();
        for (const DrawItem& it : items) {
            if (!it.castShadow || !it.mesh || !it.mesh->Valid()) continue;
            if (it.material && it.material->baseColor.a < 0.5f) continue;
            glm::vec4 s = WorldSphere(*it.mesh, it.model);
            if (SphereOutside(lightFrustum, glm::vec3(s), s.w)) continue;
            if (shadowOutsideView(glm::vec3(s), s.w)) continue;
            int twoSided = it.material && it.material->doubleSided ? 1 : 0;
            m.casters.push_back({&it, 0.0f, twoSided});
        }
        std::sort(m.casters.begin(), m.casters.end(),
                  [](const Impl::Sorted& a, const Impl::Sorted& b) {
                      if (a.variant != b.variant) return a.variant < b.variant;
                      return a.item->mesh < b.item->mesh;
                  });
        m.groups.clear();
        m.instanceData.clear();
        m.BuildGroups(m.casters, true);
        m.UploadInstances();
        m.depth.Use();
        glUniformMatrix4fv(m.depthLightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
        bool shadowCull = true;
        for (const auto& g : m.groups) {
            bool wantCull = g.variant == 0;
            if (wantCull != shadowCull) {
                shadowCull = wantCull;
                shadowCull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
            }
            m.DrawGroup(g, false);
            ++stats_.shadowDraws;
            stats_.shadowInstances += g.count;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        Mark(&stats_.shadowMs);
    }

    // ---- main pass into the offscreen target ----
    // A mirroring view (the scene cameras': +X to the right of a view along +Z) turns the
    // on-screen winding of every front face round.
    glFrontFace(glm::determinant(glm::mat3(camera.view)) < 0.0f ? GL_CW : GL_CCW);
    glBindFramebuffer(GL_FRAMEBUFFER, m.sceneFbo);
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glClearColor(env_.skyColor.r, env_.skyColor.g, env_.skyColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const glm::vec3 lightColor = env_.sun.color * env_.sun.intensity;
    const int stamp = ++m.passStamp;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? m.shadowTex : 0);
    glActiveTexture(GL_TEXTURE0);

    static const SurfaceMaterial kDefaultMaterial{};
    Impl::LitVariant* current = nullptr;
    const SurfaceMaterial* lastMat = nullptr;
    bool cullOn = true;
    // Groups: opaque ones nearest first within each shader variant, then the blended items
    // one by one, farthest first.
    m.groups.clear();
    m.instanceData.clear();
    m.BuildGroups(m.opaque, false);
    std::stable_sort(m.groups.begin(), m.groups.end(), [](const Impl::Group& a, const Impl::Group& b) {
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
        Impl::LitVariant& v = m.Lit(g.variant);
        const Impl::LitLoc& L = v.loc;
        if (&v != current) {
            v.program.Use();
            current = &v;
            lastMat = nullptr;
            if (v.stamp != stamp) {
                v.stamp = stamp;
                glUniformMatrix4fv(L.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
                glUniformMatrix4fv(L.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
                glUniform1f(L.normalOffset, normalOffset);
                glUniform3fv(L.lightDir, 1, glm::value_ptr(lightDir));
                glUniform3fv(L.lightColor, 1, glm::value_ptr(lightColor));
                glUniform3fv(L.ambientSky, 1, glm::value_ptr(env_.ambientSky));
                glUniform3fv(L.ambientGround, 1, glm::value_ptr(env_.ambientGround));
                glUniform3fv(L.cameraPos, 1, glm::value_ptr(camPos));
                glUniform3fv(L.fogColor, 1, glm::value_ptr(env_.skyColor));
                glUniform1f(L.fogDensity, env_.fogDensity);
                glUniform1i(L.tex, 0);
                glUniform1i(L.shadow, 1);
                glUniform1f(L.shadowTexel, shadowTexel);
            }
        }
        if (mat != lastMat) {
            glUniform4fv(L.baseColor, 1, glm::value_ptr(mat->baseColor));
            glUniform2fv(L.uvScale, 1, glm::value_ptr(mat->uvScale));
            glUniform1f(L.metallic, mat->metallic);
            const float smooth = std::clamp(mat->smoothness, 0.0f, 1.0f);
            const float shininess = std::exp2(smooth * 10.0f + 1.0f);
            glUniform1f(L.shininess, shininess);
            glUniform1f(L.specScale, (shininess + 8.0f) * 0.0398f * smooth);
            glUniform1f(L.reflect, (0.3f + 0.7f * smooth) * mat->metallic);
            glUniform3fv(L.emission, 1, glm::value_ptr(mat->emission));
            if (mat->texture) glBindTexture(GL_TEXTURE_2D, mat->texture->Prepare());
            if (mat->doubleSided == cullOn) {
                cullOn = !mat->doubleSided;
                cullOn ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
            }
            lastMat = mat;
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
    Mark(&stats_.sceneMs);

    // ---- trails and particles ----
    if (!fxList.trails.empty() || !fxList.particles.empty()) {
        m.fx.Use();
        glUniformMatrix4fv(m.fxViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(m.fxVao);
        auto drawFx = [&](bool round) {
            if (m.fxScratch.empty()) return;
            m.UploadFx(m.fxScratch);
            glUniform1i(m.fxRound, round ? 1 : 0);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m.fxScratch.size()));
            stats_.fxVertices += static_cast<int>(m.fxScratch.size());
        };
        m.fxScratch.clear();
        for (const TrailStrip* t : fxList.trails) {
            if (t) t->BuildGeometry(m.fxScratch);
        }
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
        drawFx(false);
        glDisable(GL_POLYGON_OFFSET_FILL);
        m.fxScratch.clear();
        for (const ParticleSystem* p : fxList.particles) {
            if (p) p->BuildGeometry(m.fxScratch, camera.view);
        }
        drawFx(true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
    }
    glBindVertexArray(0);
    Mark(&stats_.fxMs);

    glFrontFace(GL_CCW);

    // ---- to the window: straight copy, or through colour grading ----
    glDisable(GL_SCISSOR_TEST);
    if (camera.colorGrading) {
        GLuint src = m.sceneColorTex;
        if (m.targetSamples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, m.sceneFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.resolveFbo);
            glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, vp.x, vp.y, vp.x + vp.z,
                              vp.y + vp.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            src = m.resolveTex;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(vp.x, vp.y, vp.z, vp.w);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        const ColorGrading& g = env_.grading;
        const auto& P = m.postLoc;
        m.post.Use();
        glUniform1i(P.scene, 0);
        glUniform4f(P.rect, static_cast<float>(vp.x), static_cast<float>(vp.y),
                    static_cast<float>(vp.z), static_cast<float>(vp.w));
        glUniform1f(P.exposure, g.exposure);
        glUniform1f(P.contrast, g.contrast);
        glUniform1f(P.saturation, g.saturation);
        glUniform3fv(P.lift, 1, glm::value_ptr(g.lift));
        glUniform3fv(P.gain, 1, glm::value_ptr(g.gain));
        glUniform1f(P.vignette, g.vignette);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, src);
        glBindVertexArray(m.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glEnable(GL_DEPTH_TEST);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m.sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, vp.x, vp.y, vp.x + vp.z,
                          vp.y + vp.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glUseProgram(0);
    Mark(&stats_.compositeMs);
}

}  // namespace bd::gl
