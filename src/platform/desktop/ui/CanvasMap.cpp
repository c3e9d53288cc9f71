/*
 * Turns the shared canvas fit for a drawable into a scale and offset.
 */
#include "platform/desktop/ui/CanvasMap.h"

#include "platform/ui/Widget.h"

namespace bd::ui {

CanvasMap CanvasMap::Fit(glm::ivec2 drawableSize) {
    CanvasFit f = FitCanvas(drawableSize);
    return {f.scale, f.offset};
}

}  // namespace bd::ui
