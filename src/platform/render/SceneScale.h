#pragma once

#include <glm/glm.hpp>

namespace bd {

// The lowest scale the 3D scene is drawn at, of the window's size.
inline constexpr float kLeastSceneScale = 0.25f;

// The size of the target the 3D scene is drawn into at `scale` of the window's drawable size
// (clamped to kLeastSceneScale..1; not a number counts as 1): each side rounded to the nearest
// pixel, at least one pixel, so 1 gives the window's size itself.
glm::ivec2 SceneTargetSize(glm::ivec2 window, float scale);

// A camera's viewport (x, y, w, h as fractions, clamped to 0..1) in pixels of a target of
// `size`: the corners rounded to the nearest pixel, at least one pixel wide and high and inside
// the target. The same fractions on the window and on a scaled target cover the same part of
// the picture.
glm::ivec4 ViewportIn(glm::vec4 fractions, glm::ivec2 size);

}  // namespace bd
