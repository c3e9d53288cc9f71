#pragma once

#include <epoxy/gl.h>

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "platform/desktop/render/ColorTexture.h"
#include "platform/desktop/render/GlProgram.h"

namespace bd::gl {

// Parameters of the colour-grading pass: a LUT-free curve in display space.
struct ColorGrading {
    float exposure = 1.05f;
    float contrast = 0.35f;               // 0 = none, 1 = full smoothstep S-curve
    float saturation = 1.2f;              // 1 = unchanged, 0 = grey
    glm::vec3 lift{0.02f, 0.01f, 0.03f};  // added to the shadows (cool)
    glm::vec3 gain{1.03f, 1.0f, 0.95f};   // multiplies the highlights (warm)
    float vignette = 0.25f;               // darkening towards the corners
};

// The glow round bright parts of the picture (lamps, highlights, white paint in the sun).
struct BloomLook {
    float threshold = 0.82f;  // luminance (display value) round which the glow starts
    float knee = 0.08f;       // half the width of the fade in (the sky stays below it)
    float intensity = 0.7f;   // how much of the blurred glow is added back
    float spread = 1.6f;      // the blur's tap spacing in quarter-size texels (wider: broader)
};

// Rays of the sun through gaps in what stands before the sky.
struct ShaftLook {
    float strength = 0.5f;  // times the sun's colour
    float density = 0.85f;  // how far along the line to the sun a pixel gathers (1 = all of it)
    float decay = 0.95f;    // each step towards the sun counts this much of the one before
    float weight = 0.1f;    // per step
};

// What one camera's composite needs: the picture, and the effects it goes through (null: off).
struct PostInput {
    GLuint scene = 0;  // single-sampled colour texture of the whole target, linearly filtered
    glm::ivec2 targetSize{1};
    glm::ivec4 viewport{0};  // the camera's part of the target, in pixels
    // Where the finished picture goes, into the same rectangle: the window (0), or a picture of
    // the target's size that is then scaled up to the window.
    GLuint destination = 0;
    const ColorGrading* grading = nullptr;
    const BloomLook* bloom = nullptr;
    const ShaftLook* shafts = nullptr;
    glm::vec2 sunUv{0.0f};       // where the sun stands on the target, 0..1 (may lie outside)
    glm::vec3 shaftColor{0.0f};  // the rays' colour at full strength
    glm::vec3 skyColor{0.0f};    // what counts as sky
};

// The screen effects after a camera's pass: bloom and light shafts are worked out at a quarter
// and an eighth of the size (a few cheap passes even on a software rasteriser), then the
// composite adds them to the picture, grades it and writes the viewport to the destination
// framebuffer. Needs a current GL 3.3 context for its whole life.
class PostEffects {
  public:
    PostEffects();
    ~PostEffects();
    PostEffects(const PostEffects&) = delete;
    PostEffects& operator=(const PostEffects&) = delete;

    // Builds each shader at the draw that first needs it: std::runtime_error when it does not
    // build.
    void Draw(const PostInput& in);

  private:
    // A colour texture to draw a screen pass into, at a fraction of the target's size.
    struct Target : ColorTarget {
        glm::ivec4 viewport{0};  // the camera's part of it
    };
    // Covers the fraction `1 / divisor` of the camera's viewport, rounded outwards.
    static void Place(Target& t, glm::ivec4 viewport, int divisor);
    // Runs a screen pass of `program` into `target`.
    static void Pass(const GlProgram& program, const Target& target);
    GLuint Bloom(const PostInput& in);
    GLuint Shafts(const PostInput& in);
    GlProgram& Composite(bool grade, bool bloom, bool shafts);
    // The program in `slot`, built on its first use: each compiled program costs the software
    // rasteriser megabytes, and the glow and the rays are off for most players.
    static GlProgram& Program(std::unique_ptr<GlProgram>& slot, const char* fs, const char* name);

    std::unique_ptr<GlProgram> bright_, blur_, shafts_;
    std::array<std::unique_ptr<GlProgram>, 8> composite_;
    // The glow at a quarter of the size (two for its blur), the rays at an eighth: both are
    // soft, so a small target costs little and loses nothing.
    std::array<Target, 2> glow_;
    Target rays_;
    GLuint vao_ = 0;
};

}  // namespace bd::gl
