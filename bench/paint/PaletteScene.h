#pragma once

#include "garage/paint/ColorPickers.h"
#include "platform/Engine.h"

namespace bd::bench {

// The game's garage with its paint panel open: the colour picker whose palette the benchmarks
// redraw. The engine must outlive the returned picker.
ColorPicker& OpenPaintPanel(Engine& engine);

}  // namespace bd::bench
