#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/Widget.h"

namespace bd {
class Scene;
class Dropdown;
}  // namespace bd

namespace bd::ui {

// The widgets a frame shows, in scene order (later ones are drawn over earlier ones).
std::vector<Widget*> ShownWidgets(const Scene& scene);

// Widgets that take a press: buttons, sliders, toggles, drop-downs and text entries, and
// panels with a visible background (they shield what lies under them).
bool TakesPointer(const Widget& w);

// The topmost widget under a canvas point that takes the pointer, or null.
Widget* TopmostAt(const std::vector<Widget*>& shown, glm::vec2 canvas);

// An open drop-down's option list: one row of the drop-down's height per option, below it,
// or above it when it would leave the canvas.
CanvasBox OptionListBox(const Dropdown& d);
// The option row under a canvas point of the list, or -1.
int OptionAt(const Dropdown& d, glm::vec2 canvas);

}  // namespace bd::ui
