/*
 * Ranks the lamps by how near their reach comes to the eye, keeps the first few and dims those
 * close to being dropped. The input is left alone; dimming changes copies.
 */
#include "platform/render/LightChoice.h"

#include <algorithm>
#include <cmath>

namespace bd {

std::vector<LampLight> ChooseLights(std::span<const LampLight> lamps, glm::vec3 eye, int most,
                                    float fadeMetres) {
    struct Ranked {
        float gap;  // from the eye to the edge of the lamp's reach (negative inside it)
        std::size_t index;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(lamps.size());
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const LampLight& l = lamps[i];
        // The negated test also drops a NaN range; a NaN gap would break the sort's ordering.
        if (!(l.range > 0.0f) || !std::isfinite(glm::dot(l.position, l.position))) continue;
        ranked.push_back({glm::length(l.position - eye) - l.range, i});
    }
    const std::size_t keep = static_cast<std::size_t>(std::max(most, 0));
    std::vector<LampLight> out;
    if (keep == 0) return out;
    const auto nearer = [](const Ranked& a, const Ranked& b) {
        // Equal gaps fall back to the index, so ties have a fixed order.
        return a.gap != b.gap ? a.gap < b.gap : a.index < b.index;
    };
    const std::size_t chosen = std::min(keep, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(chosen),
                      ranked.end(), nearer);
    // Stays infinite when no lamp is left out, so nothing is dimmed.
    float firstLeftOut = INFINITY;
    if (ranked.size() > keep)
        firstLeftOut = std::min_element(ranked.begin() + static_cast<std::ptrdiff_t>(keep),
                                        ranked.end(), nearer)
                           ->gap;
    for (std::size_t k = 0; k < chosen; ++k) {
        LampLight l = lamps[ranked[k].index];
        const float margin = firstLeftOut - ranked[k].gap;
        // With a fade of 12, a margin of 3 leaves a quarter of the colour.
        if (fadeMetres > 0.0f && margin < fadeMetres)
            l.color *= std::max(margin, 0.0f) / fadeMetres;
        out.push_back(l);
    }
    return out;
}

}  // namespace bd
