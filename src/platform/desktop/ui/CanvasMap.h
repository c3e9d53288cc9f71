#pragma once

#include <glm/glm.hpp>

namespace bd::ui {

// Maps the 1280x720 widget canvas onto a drawable with one uniform scale, centred: a window
// of another shape shows bars beside or above the canvas rather than stretching it.
struct CanvasMap {
    float scale = 1.f;
    glm::vec2 offset{0.f};

    static CanvasMap Fit(glm::ivec2 drawableSize);
    glm::vec2 ToCanvas(glm::vec2 pixel) const { return (pixel - offset) / scale; }
    glm::vec2 ToPixels(glm::vec2 canvas) const { return canvas * scale + offset; }
};

}  // namespace bd::ui
