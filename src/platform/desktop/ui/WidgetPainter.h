#pragma once

#include <glm/glm.hpp>

struct ImDrawList;

namespace bd {
class Gui;
class Scene;
}  // namespace bd

namespace bd::ui {

class Fonts;
class ImageTextures;
class TemplatePictures;
class WidgetInput;
struct CanvasMap;

// Draws a frame's widgets with ImGui draw lists at their resolved rectangles, in the panel
// stack's order (ui::ShownWidgets):
// panels and images as filled rectangles or tinted pictures (an image's fill amount as a
// partial bar from the left), texts in their size, alignment and colour, and the controls in
// their current state. Everything under the newest dialog is dimmed.
class WidgetPainter {
  public:
    explicit WidgetPainter(const Fonts& fonts) : fonts_(fonts) {}

    struct Frame {
        ImDrawList* back;   // widgets
        ImDrawList* front;  // open drop-down lists, labels, loading bar
        CanvasMap const* map;
        glm::vec2 pointer;        // canvas position of the mouse, for hover highlights
        double time;              // seconds, for the text caret's blink
        ImageTextures* pictures;  // GL textures of the images' pictures (null: colours only)
        TemplatePictures* templates = nullptr;  // pictures of templates (null: colours only)
    };
    void Paint(const Scene& scene, const WidgetInput& input, const Frame& f) const;
    // The immediate-mode labels of this frame's GUI pass, top-left aligned in their boxes, in
    // their colour and font size (by default 0.8 of the box's height).
    void PaintLabels(const Gui& gui, const Frame& f) const;
    // A bar along the bottom of the canvas showing a background load's progress (0..1).
    void PaintLoading(float progress, const Frame& f) const;

  private:
    const Fonts& fonts_;
};

}  // namespace bd::ui
