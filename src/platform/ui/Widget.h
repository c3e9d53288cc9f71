#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace bd {

// Widgets are laid out on a canvas of this reference size; front-ends scale it to the window.
inline constexpr float kCanvasWidth = 1280.f;
inline constexpr float kCanvasHeight = 720.f;

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A layout rectangle: the offset of the rectangle's centre from its anchor point on the canvas,
// and its size, in canvas units with y pointing down.
struct UiRect {
    Anchor anchor = Anchor::Center;
    float x = 0, y = 0, w = 160, h = 48;
};

struct CanvasBox {
    float left, top, width, height;
    bool Contains(float px, float py) const {
        return px >= left && px <= left + width && py >= top && py <= top + height;
    }
};
CanvasBox Resolve(const UiRect& r);

// How the canvas sits on a screen of `screenSize` pixels: one uniform scale, centred, so a
// screen of another shape shows bars beside or above the canvas rather than stretching it.
struct CanvasFit {
    float scale = 1.f;
    glm::vec2 offset{0.f};
};
CanvasFit FitCanvas(glm::ivec2 screenSize);
// A screen pixel as a canvas point.
glm::vec2 ScreenToCanvas(glm::vec2 pixel, glm::ivec2 screenSize);

// Base of the on-screen widgets: a rectangle and a tint.
class Widget : public Component {
  public:
    Widget() { DrawsOnCanvas(); }
    UiRect rect;
    glm::vec4 color{1.f};
    void Describe(Describer& d) override;
};

}  // namespace bd
