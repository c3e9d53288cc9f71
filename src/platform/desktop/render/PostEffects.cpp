#include "platform/desktop/render/PostEffects.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/desktop/render/RendererShaders.h"

namespace bd::gl {
namespace {

GLint U(const GlProgram& p, const char* name) { return p.Uniform(name); }

void BindTexture(int unit, GLuint texture) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

PostEffects::PostEffects()
    : bright_(shaders::kPostVs, shaders::kBrightFs, "bloom bright pass"),
      blur_(shaders::kPostVs, shaders::kBlurFs, "bloom blur"),
      shaftMask_(shaders::kPostVs, shaders::kShaftMaskFs, "light shaft mask"),
      shaftBlur_(shaders::kPostVs, shaders::kShaftBlurFs, "light shafts") {
    glGenVertexArrays(1, &vao_);
    Composite(true, false, false);  // the grading variant, so a shader error shows at once
}

PostEffects::~PostEffects() {
    ReleaseTargets();
    glDeleteVertexArrays(1, &vao_);
}

void PostEffects::ReleaseTargets() {
    for (Target& t : targets_) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.texture) glDeleteTextures(1, &t.texture);
        t = {};
    }
    quarter_ = glm::ivec2(0);
}

void PostEffects::EnsureTargets(glm::ivec2 quarter) {
    if (quarter == quarter_ && targets_[0].fbo) return;
    ReleaseTargets();
    quarter_ = quarter;
    for (Target& t : targets_) {
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, quarter.x, quarter.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlProgram& PostEffects::Composite(bool grade, bool bloom, bool shafts) {
    const std::size_t index = (grade ? 4u : 0u) + (bloom ? 2u : 0u) + (shafts ? 1u : 0u);
    auto& p = composite_[index];
    if (!p) {
        const std::string fs = "#version 330 core\n#define GRADE " + std::to_string(grade) +
                               "\n#define BLOOM " + std::to_string(bloom) + "\n#define SHAFTS " +
                               std::to_string(shafts) + "\n" + shaders::kPostFs;
        p = std::make_unique<GlProgram>(shaders::kPostVs, fs.c_str(), "composite");
    }
    return *p;
}

void PostEffects::Pass(const GlProgram& program, const Target& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    const glm::ivec4 v = quarterViewport_;
    glViewport(v.x, v.y, v.z, v.w);
    program.Use();
    glUniform2f(U(program, "uInvSize"), 1.0f / static_cast<float>(quarter_.x),
                1.0f / static_cast<float>(quarter_.y));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

GLuint PostEffects::Bloom(const PostInput& in) {
    const BloomLook& look = *in.bloom;
    bright_.Use();
    glUniform1i(U(bright_, "uScene"), 0);
    glUniform2f(U(bright_, "uTexel"), 1.0f / static_cast<float>(in.targetSize.x),
                1.0f / static_cast<float>(in.targetSize.y));
    glUniform2f(U(bright_, "uInvQuarter"), 1.0f / static_cast<float>(quarter_.x),
                1.0f / static_cast<float>(quarter_.y));
    glUniform1f(U(bright_, "uThreshold"), look.threshold);
    glUniform1f(U(bright_, "uKnee"), std::max(look.knee, 1e-3f));
    BindTexture(0, in.scene);
    Pass(bright_, targets_[0]);
    // Two rounds of the blur, the second twice as wide: a broad glow from a few taps.
    blur_.Use();
    glUniform1i(U(blur_, "uSource"), 0);
    const GLint step = U(blur_, "uStep");
    const glm::vec2 texel = 1.0f / glm::vec2(quarter_);
    for (float width : {1.0f, 2.0f}) {
        glUniform2f(step, texel.x * width, 0.0f);
        BindTexture(0, targets_[0].texture);
        Pass(blur_, targets_[1]);
        glUniform2f(step, 0.0f, texel.y * width);
        BindTexture(0, targets_[1].texture);
        Pass(blur_, targets_[0]);
    }
    return targets_[0].texture;
}

GLuint PostEffects::Shafts(const PostInput& in) {
    const ShaftLook& look = *in.shafts;
    shaftMask_.Use();
    glUniform1i(U(shaftMask_, "uScene"), 0);
    glUniform2f(U(shaftMask_, "uTexel"), 1.0f / static_cast<float>(in.targetSize.x),
                1.0f / static_cast<float>(in.targetSize.y));
    glUniform2f(U(shaftMask_, "uInvQuarter"), 1.0f / static_cast<float>(quarter_.x),
                1.0f / static_cast<float>(quarter_.y));
    glUniform3fv(U(shaftMask_, "uSky"), 1, glm::value_ptr(in.skyColor));
    glUniform2fv(U(shaftMask_, "uSun"), 1, glm::value_ptr(in.sunUv));
    glUniform1f(U(shaftMask_, "uAspect"), static_cast<float>(in.targetSize.x) /
                                              static_cast<float>(std::max(in.targetSize.y, 1)));
    BindTexture(0, in.scene);
    Pass(shaftMask_, targets_[2]);
    shaftBlur_.Use();
    glUniform1i(U(shaftBlur_, "uMask"), 0);
    glUniform2fv(U(shaftBlur_, "uSun"), 1, glm::value_ptr(in.sunUv));
    glUniform1f(U(shaftBlur_, "uDensity"), look.density);
    glUniform1f(U(shaftBlur_, "uDecay"), look.decay);
    glUniform1f(U(shaftBlur_, "uWeight"), look.weight);
    BindTexture(0, targets_[2].texture);
    Pass(shaftBlur_, targets_[3]);
    return targets_[3].texture;
}

void PostEffects::Draw(const PostInput& in) {
    const glm::ivec4 vp = in.viewport;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
    GLuint bloom = 0, shafts = 0;
    if (in.bloom || in.shafts) {
        EnsureTargets(glm::max(in.targetSize / 4, glm::ivec2(1)));
        // The quarter-size passes cover the viewport's quarter, rounded outwards.
        const glm::ivec2 lo = glm::ivec2(vp.x, vp.y) / 4;
        const glm::ivec2 hi = glm::min((glm::ivec2(vp.x + vp.z, vp.y + vp.w) + 3) / 4, quarter_);
        quarterViewport_ = {lo.x, lo.y, std::max(hi.x - lo.x, 1), std::max(hi.y - lo.y, 1)};
        if (in.bloom) bloom = Bloom(in);
        if (in.shafts) shafts = Shafts(in);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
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
    BindTexture(2, 0);
    BindTexture(1, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace bd::gl
