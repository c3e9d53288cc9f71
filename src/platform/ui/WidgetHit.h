#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/Widget.h"

namespace bd {
class Scene;
}  // namespace bd

namespace bd::ui {

// The widgets a frame shows, in draw order (later ones are drawn over earlier ones): first those
// on no open dialog, then each open dialog's, oldest dialog first (see PanelStack.h). Within
// each of these layers the objects without a parent come in scene order, each followed by its
// children, depth first, so a widget added to a panel later still draws with that panel. The
// scene keeps the list until its canvas changes (Scene::canvasVersion), so a frame that asks
// again walks nothing.
std::vector<Widget*> ShownWidgets(const Scene& scene);

// Widgets that take a press: buttons, sliders, toggles, drop-downs, text entries and pointer
// areas, and panels with a visible background (they shield what lies under them).
bool TakesPointer(const Widget& w);

// The topmost widget under a canvas point that takes the pointer, or null; `shown` is
// ShownWidgets. While a dialog is open only the widgets on it count, and a press anywhere else
// lands on the dialog itself, so nothing under it is reached.
Widget* TopmostAt(const std::vector<Widget*>& shown, glm::vec2 canvas);

}  // namespace bd::ui
