#pragma once

namespace bd::gl::shaders {

// GLSL 3.30 sources of the renderer's programs. The lit pair is compiled in variants: a head
// defining SHADOW_TAPS (0, 1 or 4), HAS_TEX (0 or 1) and LAYERED (0 or 1: clear coat, pattern,
// sheen and decal, for car paint) goes before each, since llvmpipe runs every instruction of a
// shader for every pixel (variants beat branching on uniforms).
extern const char* const kLitVs;
extern const char* const kLitFs;
extern const char* const kDepthVs;
extern const char* const kDepthFs;
extern const char* const kFxVs;
extern const char* const kFxFs;
extern const char* const kPostVs;
extern const char* const kPostFs;

}  // namespace bd::gl::shaders
