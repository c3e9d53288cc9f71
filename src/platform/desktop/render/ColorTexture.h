#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace bd::gl {

// An RGBA8 texture of `size` with undefined contents, filtered linearly (screen passes read it at
// other sizes) and clamped at its edges: the colour target of an off-screen pass. Left bound.
GLuint MakeColorTexture(glm::ivec2 size);

// An off-screen colour target: a framebuffer with one MakeColorTexture attached, made again when
// it is asked for at another size.
struct ColorTarget {
    GLuint fbo = 0, texture = 0;
    glm::ivec2 size{0};

    // The framebuffer at `size`; the default framebuffer is left bound after a new one is made.
    GLuint Ensure(glm::ivec2 wanted);
    void Release();
};

}  // namespace bd::gl
