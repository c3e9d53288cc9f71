#include "platform/render/ShelfPacking.h"

#include <algorithm>
#include <numeric>

namespace bd {

ShelfPacking PackShelves(std::span<const glm::ivec2> sizes, int width) {
    ShelfPacking out;
    out.spots.assign(sizes.size(), glm::ivec2(0));
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].y > sizes[b].y; });
    int x = 0, shelfY = 0, shelfH = 0;
    for (std::size_t i : order) {
        const glm::ivec2 s = glm::max(sizes[i], glm::ivec2(0));
        if (s.x > width) {
            out.fits = false;
            return out;
        }
        if (x + s.x > width) {  // a new shelf above the last
            shelfY += shelfH;
            x = 0;
            shelfH = 0;
        }
        out.spots[i] = {x, shelfY};
        x += s.x;
        shelfH = std::max(shelfH, s.y);
    }
    out.height = shelfY + shelfH;
    return out;
}

}  // namespace bd
