#include "platform/render/SceneScale.h"

#include <algorithm>
#include <cmath>

namespace bd {

glm::ivec2 SceneTargetSize(glm::ivec2 window, float scale) {
    const glm::ivec2 w = glm::max(window, glm::ivec2(1));
    if (!(scale < 1.0f)) return w;  // 1, more, or not a number
    const double s = std::max(scale, kLeastSceneScale);
    const auto side = [s](int n) { return std::clamp(static_cast<int>(std::lround(n * s)), 1, n); };
    return {side(w.x), side(w.y)};
}

glm::ivec4 ViewportIn(glm::vec4 fractions, glm::ivec2 size) {
    const glm::vec4 v = glm::clamp(fractions, glm::vec4(0.0f), glm::vec4(1.0f));
    // A fraction that is no number (a broken camera) counts as 0.
    const auto at = [](float f, int n) {
        return std::isfinite(f) ? static_cast<int>(std::lround(static_cast<double>(f) * n)) : 0;
    };
    const int x = std::min(at(v.x, size.x), size.x - 1);
    const int y = std::min(at(v.y, size.y), size.y - 1);
    const int w = std::clamp(at(v.x + v.z, size.x) - x, 1, std::max(1, size.x - x));
    const int h = std::clamp(at(v.y + v.w, size.y) - y, 1, std::max(1, size.y - y));
    return {x, y, w, h};
}

}  // namespace bd
