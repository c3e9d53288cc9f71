/*
 * Runs a chain of full-screen passes over a rendered picture and writes the result to a
 * destination framebuffer. Draw sets the GL state and binds the empty vertex array that the passes
 * share, then lets Bloom and Shafts render into their own small textures, and finally picks the
 * composite shader built for just the effects in use. The small targets follow the picture's size
 * and the programs are built on demand, so the first draw and a draw after a resize do extra work.
 */
#include "platform/desktop/render/PostEffects.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/desktop/render/ColorTexture.h"
#include "platform/desktop/render/RendererShaders.h"

namespace bd::gl {
namespace {

GLint U(const GlProgram& p, const char* name) { return p.Uniform(name); }

void BindTexture(int unit, GLuint texture) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

PostEffects::PostEffects() { glGenVertexArrays(1, &vao_); }

PostEffects::~PostEffects() {
    // The targets have no destructor of their own that frees GL names, so they are released by
    // hand; the programs free themselves.
    for (Target& t : glow_) t.Release();
    rays_.Release();
    glDeleteVertexArrays(1, &vao_);
}

void PostEffects::Place(Target& t, glm::ivec4 vp, int divisor) {
    // The low corner rounds down and the high one up: with divisor 4, x = 5 and width 10 give 5 /
    // 4 = 1 to (15 + 3) / 4 = 4, so 3 texels. The clamp to t.size matters when the target does not
    // divide evenly: a width of 1279 makes a 319-texel texture, while rounding up gives 320.
    const glm::ivec2 lo = glm::ivec2(vp.x, vp.y) / divisor;
    const glm::ivec2 hi =
        glm::min((glm::ivec2(vp.x + vp.z, vp.y + vp.w) + (divisor - 1)) / divisor, t.size);
    t.viewport = {lo.x, lo.y, std::max(hi.x - lo.x, 1), std::max(hi.y - lo.y, 1)};
}

GlProgram& PostEffects::Program(std::unique_ptr<GlProgram>& slot, const char* fs,
                                const char* name) {
    if (!slot) slot = std::make_unique<GlProgram>(shaders::kPostVs, fs, name);
    return *slot;
}

GlProgram& PostEffects::Composite(bool grade, bool bloom, bool shafts) {
    // One bit per effect gives eight variants: grading with shafts but no bloom is 4 + 1 = 5.
    const std::size_t index = (grade ? 4u : 0u) + (bloom ? 2u : 0u) + (shafts ? 1u : 0u);
    auto& p = composite_[index];
    if (!p) {
        // GLSL wants #version ahead of everything else, so the switches come after it and before
        // the shared body.
        const std::string fs = "#version 330 core\n#define GRADE " + std::to_string(grade) +
                               "\n#define BLOOM " + std::to_string(bloom) + "\n#define SHAFTS " +
                               std::to_string(shafts) + "\n" + shaders::kPostFs;
        p = std::make_unique<GlProgram>(shaders::kPostVs, fs.c_str(), "composite");
    }
    return *p;
}

// Expects the vertex array, the input texture and the program's other uniforms to be set already.
// Uniform values belong to the program, so those set by the caller survive the Use here.
void PostEffects::Pass(const GlProgram& program, const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    const glm::ivec4 v = target.viewport;
    glViewport(v.x, v.y, v.z, v.w);
    program.Use();
    glUniform2f(U(program, "uInvSize"), 1.0f / static_cast<float>(target.size.x),
                1.0f / static_cast<float>(target.size.y));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

GLuint PostEffects::Bloom(const PostInput& in) {
    const BloomLook& look = *in.bloom;
    for (Target& t : glow_) {
        // Ensure comes before Place, which reads the new size, and before the scene is bound,
        // because making a texture leaves that one bound instead.
        t.Ensure(glm::max(in.targetSize / 4, glm::ivec2(1)));
        Place(t, in.viewport, 4);
    }
    const GlProgram& bright = Program(bright_, shaders::kBrightFs, "bloom bright pass");
    bright.Use();
    glUniform1i(U(bright, "uScene"), 0);
    glUniform2f(U(bright, "uTexel"), 1.0f / static_cast<float>(in.targetSize.x),
                1.0f / static_cast<float>(in.targetSize.y));
    glUniform1f(U(bright, "uThreshold"), look.threshold);
    // The floor keeps the width of the fade above zero.
    glUniform1f(U(bright, "uKnee"), std::max(look.knee, 1e-3f));
    BindTexture(0, in.scene);
    Pass(bright, glow_[0]);
    // One round of the separable blur with its taps spread wide: a broad glow from few passes.
    const GlProgram& blur = Program(blur_, shaders::kBlurFs, "bloom blur");
    blur.Use();
    glUniform1i(U(blur, "uSource"), 0);
    const GLint step = U(blur, "uStep");
    // Tap spacing in texture coordinates: a spread of 1.6 on a 320-texel-wide glow is 1.6 / 320 =
    // 0.005.
    const glm::vec2 texel = look.spread / glm::vec2(glow_[0].size);
    glUniform2f(step, texel.x, 0.0f);
    BindTexture(0, glow_[0].texture);
    // A pass cannot read the texture it draws into, so the horizontal blur goes from target 0 to 1
    // and the vertical one back to 0, which holds the result.
    Pass(blur, glow_[1]);
    glUniform2f(step, 0.0f, texel.y);
    BindTexture(0, glow_[1].texture);
    Pass(blur, glow_[0]);
    return glow_[0].texture;
}

GLuint PostEffects::Shafts(const PostInput& in) {
    const ShaftLook& look = *in.shafts;
    rays_.Ensure(glm::max(in.targetSize / 8, glm::ivec2(1)));
    Place(rays_, in.viewport, 8);
    const GlProgram& shafts = Program(shafts_, shaders::kShaftsFs, "light shafts");
    shafts.Use();
    glUniform1i(U(shafts, "uScene"), 0);
    glUniform3fv(U(shafts, "uSky"), 1, glm::value_ptr(in.skyColor));
    glUniform2fv(U(shafts, "uSun"), 1, glm::value_ptr(in.sunUv));
    // Width over height, about 1.78 for 1280 by 720; the floor of 1 avoids a division by zero.
    glUniform1f(U(shafts, "uAspect"), static_cast<float>(in.targetSize.x) /
                                          static_cast<float>(std::max(in.targetSize.y, 1)));
    glUniform1f(U(shafts, "uDensity"), look.density);
    glUniform1f(U(shafts, "uDecay"), look.decay);
    glUniform1f(U(shafts, "uWeight"), look.weight);
    BindTexture(0, in.scene);
    Pass(shafts, rays_);
    return rays_.texture;
}

void PostEffects::Draw(const PostInput& in) {
    const glm::ivec4 vp = in.viewport;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
    // GL never hands out texture name 0, so 0 can mean that the effect is off, both for the choice
    // of composite and for the uniforms below.
    const GLuint bloom = in.bloom ? Bloom(in) : 0;
    const GLuint shafts = in.shafts ? Shafts(in) : 0;

    // Bound only now, since the effects above leave their own framebuffers and viewports set.
    glBindFramebuffer(GL_FRAMEBUFFER, in.destination);
    glViewport(vp.x, vp.y, vp.z, vp.w);
    GlProgram& p = Composite(in.grading != nullptr, bloom != 0, shafts != 0);
    p.Use();
    glUniform1i(U(p, "uScene"), 0);
    glUniform2f(U(p, "uInvTarget"), 1.0f / static_cast<float>(in.targetSize.x),
                1.0f / static_cast<float>(in.targetSize.y));
    BindTexture(0, in.scene);
    if (bloom) {
        glUniform1i(U(p, "uBloom"), 1);
        glUniform1f(U(p, "uBloomIntensity"), in.bloom->intensity);
        BindTexture(1, bloom);
    }
    if (shafts) {
        glUniform1i(U(p, "uShafts"), 2);
        glUniform3fv(U(p, "uShaftColor"), 1, glm::value_ptr(in.shaftColor));
        BindTexture(2, shafts);
    }
    if (const ColorGrading* g = in.grading) {
        glUniform4f(U(p, "uRect"), static_cast<float>(vp.x), static_cast<float>(vp.y),
                    static_cast<float>(vp.z), static_cast<float>(vp.w));
        glUniform1f(U(p, "uExposure"), g->exposure);
        glUniform1f(U(p, "uContrast"), g->contrast);
        glUniform1f(U(p, "uSaturation"), g->saturation);
        glUniform3fv(U(p, "uLift"), 1, glm::value_ptr(g->lift));
        glUniform3fv(U(p, "uGain"), 1, glm::value_ptr(g->gain));
        glUniform1f(U(p, "uVignette"), g->vignette);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Units 2 and 1 are cleared and unit 0 is made active again, with the scene still bound to it.
    // Depth test and culling come back on below; blending and the scissor test stay off.
    BindTexture(2, 0);
    BindTexture(1, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace bd::gl
