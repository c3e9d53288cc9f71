#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace bd::gl {

// An RGBA8 texture of `size` with undefined contents, filtered linearly (screen passes read it at
// other sizes) and clamped at its edges: the colour target of an off-screen pass. Left bound.
GLuint MakeColorTexture(glm::ivec2 size);

}  // namespace bd::gl
