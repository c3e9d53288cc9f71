#include "platform/desktop/render/EdgeSmoothing.h"

#include "platform/desktop/render/ColorTexture.h"

namespace bd::gl {
namespace {

const char* const kVs = R"(#version 330 core
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The pixel and its four neighbours are read unfiltered (the cheapest reads a software
// rasteriser has). Flat regions (the contrast below a floor, or small against the brightest)
// keep their pixel; on an edge, two filtered samples along it are averaged, or four reaching
// wider, whichever stays within the local range of brightness.
const char* const kFs = R"(#version 330 core
uniform sampler2D uSource;
uniform vec2 uInvSize;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 uv) { return texture(uSource, uv).rgb; }
void main() {
    ivec2 q = ivec2(gl_FragCoord.xy);
    ivec2 top = textureSize(uSource, 0) - 1;
    vec3 centre = texelFetch(uSource, q, 0).rgb;
    float lM = Luma(centre);
    float lN = Luma(texelFetch(uSource, min(q + ivec2(0, 1), top), 0).rgb);
    float lS = Luma(texelFetch(uSource, max(q - ivec2(0, 1), ivec2(0)), 0).rgb);
    float lE = Luma(texelFetch(uSource, min(q + ivec2(1, 0), top), 0).rgb);
    float lW = Luma(texelFetch(uSource, max(q - ivec2(1, 0), ivec2(0)), 0).rgb);
    float lMin = min(lM, min(min(lN, lS), min(lE, lW)));
    float lMax = max(lM, max(max(lN, lS), max(lE, lW)));
    if (lMax - lMin < max(0.04, lMax * 0.125)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    // Along the edge: at right angles to the brightness gradient.
    vec2 dir = vec2(lS - lN, lE - lW);
    float reduce = max((lN + lS + lE + lW) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-4.0), vec2(4.0)) * uInvSize;
    vec2 uv = gl_FragCoord.xy * uInvSize;
    vec3 near = 0.5 * (At(uv - dir * (1.0 / 6.0)) + At(uv + dir * (1.0 / 6.0)));
    vec3 wide = 0.5 * near + 0.25 * (At(uv - dir * 0.5) + At(uv + dir * 0.5));
    float lWide = Luma(wide);
    fragColor = vec4(lWide < lMin || lWide > lMax ? near : wide, 1.0);
}
)";

}  // namespace

EdgeSmoothing::EdgeSmoothing() { glGenVertexArrays(1, &vao_); }

EdgeSmoothing::~EdgeSmoothing() {
    target_.Release();
    glDeleteVertexArrays(1, &vao_);
}

void EdgeSmoothing::Draw(GLuint source, glm::ivec2 targetSize, glm::ivec4 viewport,
                         GLuint destination) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    // Built on first use: a compiled program costs the software rasteriser megabytes, and most
    // players never turn the smoothing on.
    if (!program_) {
        program_ = std::make_unique<GlProgram>(kVs, kFs, "edge smoothing");
        source_ = program_->Uniform("uSource");
        invSize_ = program_->Uniform("uInvSize");
    }
    program_->Use();
    glUniform1i(source_, 0);
    glUniform2f(invSize_, 1.0f / static_cast<float>(targetSize.x),
                1.0f / static_cast<float>(targetSize.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace bd::gl
