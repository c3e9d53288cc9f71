#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/WidgetHit.h"

namespace bd {
class Dropdown;
}  // namespace bd

namespace bd::ui {

// An open drop-down's option list: one row of the drop-down's height per option, below it,
// or above it when it would leave the canvas.
CanvasBox OptionListBox(const Dropdown& d);
// The option row under a canvas point of the list, or -1.
int OptionAt(const Dropdown& d, glm::vec2 canvas);

}  // namespace bd::ui
