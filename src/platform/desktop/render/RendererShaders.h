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
// The full-screen triangle every screen pass draws.
extern const char* const kPostVs;
// The composite: a head defining GRADE, BLOOM and SHAFTS (0 or 1) goes before it.
extern const char* const kPostFs;
// Screen effects at a quarter of the size (bright pass, separable blur) and at an eighth (the
// sun's rays gathered from the sky along the line to it).
extern const char* const kBrightFs;
extern const char* const kBlurFs;
extern const char* const kShaftsFs;

}  // namespace bd::gl::shaders
