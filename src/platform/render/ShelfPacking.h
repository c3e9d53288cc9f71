#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace bd {

// Places rectangles side by side in rows ("shelves") of a strip `width` wide, the tallest
// first, so that none overlaps another: the spare copy of what the moving casters cover in the
// shadow map keeps those patches in a strip a fraction of the map's size.
struct ShelfPacking {
    std::vector<glm::ivec2> spots;  // the lower-left corner of each rectangle, in its order
    int height = 0;                 // the strip's height that holds them all
    bool fits = true;               // false: a rectangle is wider than the strip (spots unset)
};

ShelfPacking PackShelves(std::span<const glm::ivec2> sizes, int width);

}  // namespace bd
