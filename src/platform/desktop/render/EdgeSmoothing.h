#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <memory>

#include "platform/desktop/render/ColorTexture.h"
#include "platform/desktop/render/GlProgram.h"

namespace bd::gl {

// Anti-aliasing as one screen pass over the finished picture: where the brightness of a pixel
// and its diagonal neighbours differs enough to be an edge, it blends a few samples along the
// edge's direction. It costs one pass of a few texture reads a pixel whatever the geometry, so
// it is the cheap choice on a software rasteriser, where multisampling multiplies every pass's
// pixels. Needs a current GL 3.3 context for its whole life.
class EdgeSmoothing {
  public:
    EdgeSmoothing();
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    // Draws `viewport` of `source` (a linearly filtered colour texture of `targetSize`) smoothed
    // into the same rectangle of the framebuffer `destination`, which has the same size. The
    // first draw builds the shader (std::runtime_error when it does not build).
    void Draw(GLuint source, glm::ivec2 targetSize, glm::ivec4 viewport, GLuint destination);
    // A colour texture of `size` to smooth into when more screen passes follow; its framebuffer
    // and texture.
    GLuint TargetFramebuffer(glm::ivec2 size) { return target_.Ensure(size); }
    GLuint TargetTexture() const { return target_.texture; }

  private:
    std::unique_ptr<GlProgram> program_;
    GLint source_ = -1, invSize_ = -1;
    GLuint vao_ = 0;
    ColorTarget target_;
};

}  // namespace bd::gl
