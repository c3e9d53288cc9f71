/*
 * Holds the GLSL text of the renderer's programs as constant strings; nothing is compiled here.
 * The depth pair draws the scene as the sun sees it, and the lit pair compares each surface point
 * with that depth through uShadow. The effects pair draws coloured, optionally round, shapes. The
 * remaining fragment sources run over a full-screen triangle: the bright pass feeds the blur, and
 * the composite adds the glow and the sun's rays to the picture before grading it. The lit pair
 * and the composite carry no version line, because the head put before them has to begin with it.
 */
#include "platform/desktop/render/RendererShaders.h"

namespace bd::gl::shaders {

// The head must give both lit stages the same HAS_TEX and LAYERED values, or their varyings no
// longer match. A matrix attribute takes one location per column, so aModel fills 3 to 6 and
// aNormalMat 7 to 9; a new attribute has to start at 10. The normal leaves here at whatever length
// the matrix gives it, and the fragment stage normalises it after interpolation.
const char* const kLitVs = R"(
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
#if LAYERED
out vec3 vLocal;  // the mesh's own space, where decals and patterns sit
out vec3 vLocalNormal;
#endif
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = aNormalMat * aNormal;
#if HAS_TEX
    vUv = aUv * uUvScale;
#endif
#if LAYERED
    vLocal = aPos;
    vLocalNormal = aNormal;
#endif
    gl_Position = uViewProj * w;
}
)";

// Lighting runs in roughly linear light: a stored 0.5 is squared to 0.25 and the square root at
// the end undoes it. Fog is mixed in after that root, so uFogColor is a display value. A lamp of
// range 10 has w = 0.01; at distance 5 fall is 1 - 25 * 0.01 = 0.75, squared 0.5625, and from 10
// on the lamp is skipped. uLampCount must stay within the arrays' 8, and uLampColor.w above
// uLampSpot.w, since smoothstep needs rising edges. Decal puts +x sides at u 0..1, -x at 1..2 and
// the top at 2..3, then divides by 3.
const char* const kLitFs = R"(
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
uniform vec2 uFade;  // from, to: the draw distance's edge fades into the sky
// Lamps: position and 1 / range^2; colour and the cosine where a cone's light is whole; the
// direction and the cosine of the cone's edge (-2 for a lamp that shines all round).
uniform int uLampCount;
uniform vec4 uLampPos[8];
uniform vec4 uLampColor[8];
uniform vec4 uLampSpot[8];
out vec4 fragColor;

#if LAYERED
in vec3 vLocal;
in vec3 vLocalNormal;
uniform float uClearCoat;
uniform int uPattern;  // 0 none, 1 weave, 2 flakes
uniform float uPatternScale;
uniform vec4 uSheen;
uniform sampler2D uDecal;
uniform float uHasDecal;
uniform vec3 uBoundsMin;
uniform vec3 uBoundsSize;

float Hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }

// The decal, projected across the mesh's bounds: sides along x, the top from above.
vec4 Decal(vec3 ln) {
    vec3 rel = clamp((vLocal - uBoundsMin) / max(uBoundsSize, vec3(1e-4)), 0.0, 1.0);
    vec3 a = abs(ln);
    vec2 uv;
    if (a.x >= a.y && a.x >= a.z)
        uv = vec2(ln.x > 0.0 ? rel.z : 2.0 - rel.z, 1.0 - rel.y);
    else if (ln.y > 0.0 && a.y >= a.z)
        uv = vec2(2.0 + rel.z, rel.x);
    else
        return vec4(0.0);
    uv.x /= 3.0;
    return texture(uDecal, uv) * uHasDecal;
}

// A two-over-two twill on the face's main plane: strands across and along in alternate cells,
// each brightest along its middle.
float Weave(vec3 ln) {
    vec3 a = abs(ln);
    vec2 q = (a.x > a.y && a.x > a.z ? vLocal.zy : (a.y > a.z ? vLocal.xz : vLocal.xy));
    q *= uPatternScale;
    vec2 cell = floor(q);
    vec2 f = fract(q);
    bool along = mod(cell.x + floor(cell.y * 0.5), 2.0) < 1.0;
    float across = along ? f.y : f.x;
    float strand = 1.0 - pow(abs(across * 2.0 - 1.0), 3.0);
    return mix(0.3, 1.0, strand) * (along ? 1.0 : 0.8);
}

// A flake's own tilt, the same for every pixel of its cell.
vec3 FlakeNormal(vec3 n) {
    vec3 cell = floor(vLocal * uPatternScale);
    vec3 r = vec3(Hash(cell), Hash(cell + 17.0), Hash(cell + 31.0)) - 0.5;
    return normalize(n + r * 0.7);
}
#endif

#if SHADOW_TAPS > 0
uniform bool uShadowed;  // false: a surface that receives no shadows
#endif

float ShadowFactor(vec3 n, float ndl) {
#if SHADOW_TAPS == 0
    return 1.0;
#else
    if (!uShadowed) return 1.0;
    // Light-space position, pushed out along the normal against shadow acne.
    vec3 p = (uLightViewProj * vec4(vWorld + n * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
    // A face turned from the sun gets none of its light anyway, and outside the map (beyond the
    // shadow distance) is lit: neither needs the map's taps.
    if (ndl <= 0.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0))))
        return 1.0;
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
#if LAYERED
    vec3 ln = normalize(vLocalNormal);
    vec4 decal = Decal(ln);
    if (uPattern == 1) base *= Weave(ln);
    float facing = max(dot(n, v), 0.0);
    float grazing = 1.0 - facing;
    base = mix(base, uSheen.rgb * uSheen.rgb, uSheen.a * grazing * grazing * grazing);
    base = mix(base, decal.rgb * decal.rgb, decal.a);
#endif
    float highlight = pow(max(dot(n, h), 0.0), uShininess) * uSpecScale * ndl;
    vec3 specColor = mix(vec3(0.04), base, uMetallic);
    vec3 diffuse = base * (1.0 - uMetallic);
    vec3 hemi = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 sun = uLightColor * ShadowFactor(n, ndl);
    // Blinn-Phong with a hemisphere ambient and a fake sky reflection for metals.
#if LAYERED
    // Smooth metal and lacquer mirror a bright sky over a dark ground.
    vec3 r = reflect(-v, n);
    vec3 mirrored = mix(uAmbientGround * 0.5, uAmbientSky * 2.2, smoothstep(-0.08, 0.12, r.y));
    vec3 c = diffuse * (hemi + sun * ndl) + specColor * (sun * highlight + mirrored * uReflect);
    if (uPattern == 2)
        c += sun * vec3(0.3) * pow(max(dot(FlakeNormal(n), h), 0.0), 240.0) * ndl;
    float fresnel = 0.04 + 0.96 * pow(1.0 - facing, 5.0);
    vec3 coat = fresnel * mirrored + sun * pow(max(dot(n, h), 0.0), 900.0) * ndl * 6.0;
    c = mix(c, c * (1.0 - fresnel) + coat, uClearCoat);
#else
    vec3 c = diffuse * (hemi + sun * ndl) + specColor * (sun * highlight + hemi * uReflect);
#endif
    for (int i = 0; i < uLampCount; ++i) {
        vec3 d = uLampPos[i].xyz - vWorld;
        float dd = dot(d, d);
        float fall = 1.0 - dd * uLampPos[i].w;
        if (fall <= 0.0) continue;
        vec3 ld = d * inversesqrt(max(dd, 1e-6));
        float cone = smoothstep(uLampSpot[i].w, uLampColor[i].w, dot(-ld, uLampSpot[i].xyz));
        float lit = fall * fall * cone * max(dot(n, ld), 0.0);
        float glint = pow(max(dot(n, normalize(ld + v)), 0.0), uShininess) * uSpecScale;
        c += uLampColor[i].rgb * lit * (diffuse + specColor * glint);
    }
    c += uEmission;
    c = sqrt(clamp(c, 0.0, 1.0));
    float fog = max(1.0 - exp(-uFogDensity * dist), smoothstep(uFade.x, uFade.y, dist));
    fragColor = vec4(mix(c, uFogColor, fog), albedo.a);
}
)";

// Uses locations 0 and 3 for position and instance matrix just as the lit vertex shader does, so
// the same vertex layout serves both. uLightViewProj must be the matrix the lit pass is given, or
// the shadows land away from what casts them.
const char* const kDepthVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (aModel * vec4(aPos, 1.0)); }
)";

// The body is empty because the rasteriser writes the depth by itself. With no texture read and no
// discard, a see-through surface drawn with it casts a solid shadow.
const char* const kDepthFs = R"(#version 330 core
void main() {}
)";

// There is no model matrix, so positions must already be in world space. Locations 1 and 2 carry
// colour and coordinates here, where the lit layout has a normal at 1, so the two vertex layouts
// cannot be swapped.
const char* const kFxVs = R"(#version 330 core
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

// With uRound set, vUv is measured from the shape's centre, so it should run from -1 to 1 across a
// quad. Alpha is whole up to radius 0.35, half at 0.675 and gone at 1, which removes the corners.
// The discard limit of 0.002 is about half an 8-bit step, so what it drops would hardly show. The
// colour is not multiplied by alpha, which the blend function has to allow for.
const char* const kFxFs = R"(#version 330 core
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

// Needs no vertex buffer, only a draw of three vertices. Ids 0, 1 and 2 give p = (0,0), (2,0) and
// (0,2), hence corners (-1,-1), (3,-1) and (-1,3): one triangle that covers the whole screen
// without a diagonal seam. It passes no coordinates on, so the fragment shaders work theirs out
// from gl_FragCoord.
const char* const kPostVs = R"(#version 330 core
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kPostFs = R"(
// The camera's picture to the window: the glow and the sun's rays added, then the grading curve.
uniform sampler2D uScene;
uniform vec2 uInvTarget;  // 1 / target size in pixels
#if BLOOM
uniform sampler2D uBloom;
uniform float uBloomIntensity;
#endif
#if SHAFTS
uniform sampler2D uShafts;
uniform vec3 uShaftColor;
#endif
#if GRADE
uniform vec4 uRect;  // viewport x, y, w, h in pixels
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uLift;
uniform vec3 uGain;
uniform float uVignette;
#endif
out vec4 fragColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 c = texelFetch(uScene, p, 0).rgb;
#if BLOOM || SHAFTS
    vec2 uv = gl_FragCoord.xy * uInvTarget;
#endif
#if BLOOM
    c += texture(uBloom, uv).rgb * uBloomIntensity;
#endif
#if SHAFTS
    c += texture(uShafts, uv).r * uShaftColor;
#endif
#if GRADE
    c = clamp(c * uExposure, 0.0, 1.0);
    c = mix(c, c * c * (3.0 - 2.0 * c), uContrast);
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, uSaturation);
    c = c * uGain + uLift * (1.0 - c);
    vec2 d = (gl_FragCoord.xy - uRect.xy) / uRect.zw - 0.5;
    c *= 1.0 - uVignette * dot(d, d) * 2.0;
#endif
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Each tap falls on the corner shared by four pixels, so uScene needs linear filtering for four
// taps to average sixteen. With threshold 0.8 and knee 0.1, luminance 0.7 passes nothing, 0.8 half
// and 0.9 everything. The knee must be above 0, as smoothstep is undefined when its edges are
// equal.
const char* const kBrightFs = R"(#version 330 core
// A quarter-size copy of the picture keeping only what is brighter than the threshold, fading
// in across the knee round it so the glow does not switch on at an edge.
uniform sampler2D uScene;
uniform vec2 uTexel;    // 1 / full size
uniform vec2 uInvSize;  // 1 / quarter size
uniform float uThreshold;
uniform float uKnee;
out vec4 fragColor;
void main() {
    vec2 uv = gl_FragCoord.xy * uInvSize;
    // Four bilinear taps cover the 4x4 pixels under this one.
    vec3 c = texture(uScene, uv + uTexel * vec2(-1.0, -1.0)).rgb;
    c += texture(uScene, uv + uTexel * vec2(1.0, -1.0)).rgb;
    c += texture(uScene, uv + uTexel * vec2(-1.0, 1.0)).rgb;
    c += texture(uScene, uv + uTexel * vec2(1.0, 1.0)).rgb;
    c *= 0.25;
    // By luminance, so saturated paint does not glow as white does. The picture is stored in
    // display values that end at 1, so what passes keeps its whole colour.
    float b = dot(c, vec3(0.2126, 0.7152, 0.0722));
    fragColor = vec4(c * smoothstep(uThreshold - uKnee, uThreshold + uKnee, b), 1.0);
}
)";

// Run once across and once down, with a different target from its source each time. The weights
// add up to 1 (0.227 + 2 * 0.316 + 2 * 0.070), so the glow keeps its brightness. The odd offsets
// sit between two texels so that one fetch blends both in the right ratio; without linear
// filtering on uSource the blur falls back to five taps.
const char* const kBlurFs = R"(#version 330 core
// One direction of a nine-tap Gaussian, in five bilinear fetches.
uniform sampler2D uSource;
uniform vec2 uInvSize;
uniform vec2 uStep;  // direction times the source texel
out vec4 fragColor;
void main() {
    vec2 uv = gl_FragCoord.xy * uInvSize;
    vec3 c = texture(uSource, uv).rgb * 0.2270270270;
    c += (texture(uSource, uv + uStep * 1.3846153846).rgb +
          texture(uSource, uv - uStep * 1.3846153846).rgb) * 0.3162162162;
    c += (texture(uSource, uv + uStep * 3.2307692308).rgb +
          texture(uSource, uv - uStep * 3.2307692308).rgb) * 0.0702702703;
    fragColor = vec4(c, 1.0);
}
)";

// The 24 steps cover uDensity of the way to the sun: 1 ends on it, 0.5 half way. Sky is told by
// colour alone, whole within 0.03 of uSky and none beyond 0.12, so uSky must be in the same
// display values as the picture. With a decay of 0.95 the last sample counts about 0.31. The sum
// is not divided by the number of samples, so uWeight has to bring it into range. The composite
// reads only the red channel and tints it.
const char* const kShaftsFs = R"(#version 330 core
// Light scattered towards the eye: along the line from each pixel to the sun, the sky that shows
// (brightest round the sun) is gathered, each step further away counting less.
uniform sampler2D uScene;
uniform vec2 uInvSize;
uniform vec3 uSky;
uniform vec2 uSun;      // the sun on the target, 0..1 (may lie outside)
uniform float uAspect;  // target width / height
uniform float uDensity;
uniform float uDecay;
uniform float uWeight;
out vec4 fragColor;
const int kSamples = 24;
void main() {
    vec2 uv = gl_FragCoord.xy * uInvSize;
    vec2 delta = (uv - uSun) * (uDensity / float(kSamples));
    float fall = 1.0;
    float sum = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        uv -= delta;
        float sky = 1.0 - smoothstep(0.03, 0.12, length(texture(uScene, uv).rgb - uSky));
        vec2 d = (uv - uSun) * vec2(uAspect, 1.0);
        sum += sky / (1.0 + dot(d, d) * 3.0) * fall;
        fall *= uDecay;
    }
    fragColor = vec4(vec3(sum * uWeight), 1.0);
}
)";

}  // namespace bd::gl::shaders
