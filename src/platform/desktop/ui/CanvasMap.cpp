#include "platform/desktop/ui/CanvasMap.h"

#include <algorithm>

#include "platform/ui/Widget.h"

namespace bd::ui {

CanvasMap CanvasMap::Fit(glm::ivec2 drawableSize) {
    glm::vec2 size(std::max(drawableSize.x, 1), std::max(drawableSize.y, 1));
    CanvasMap m;
    m.scale = std::min(size.x / kCanvasWidth, size.y / kCanvasHeight);
    m.offset = (size - glm::vec2(kCanvasWidth, kCanvasHeight) * m.scale) * 0.5f;
    return m;
}

}  // namespace bd::ui
