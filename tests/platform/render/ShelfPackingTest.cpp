/*
 * Checks that PackShelves places rectangles in a strip of fixed width without overlap and reports
 * the height used. Each spot is matched by index to the size it was asked for, so the order of the
 * input must be kept in the output.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ShelfPacking.h"

namespace bd {
namespace {

// Ranges are half open, so rectangles that only share an edge do not overlap.
bool Overlap(glm::ivec2 a, glm::ivec2 as, glm::ivec2 b, glm::ivec2 bs) {
    return a.x < b.x + bs.x && b.x < a.x + as.x && a.y < b.y + bs.y && b.y < a.y + as.y;
}

TEST(ShelfPacking, RectanglesLieInsideTheStripAndApart) {
    const struct {
        const char* name;
        std::vector<glm::ivec2> sizes;
        int width;
        // For the 60 wide ones no two fit side by side in 100, so the heights add up: 40 + 30 + 10
        // = 80. An empty width still counts with its height, hence 7 for the 0 by 7 one.
        int height;  // the strip's height they need
    } cases[] = {
        {"none", {}, 100, 0},
        {"one", {{30, 20}}, 100, 20},
        {"a row: as tall as the tallest", {{30, 20}, {40, 35}, {30, 10}}, 100, 35},
        {"the tallest first, the rest on a second shelf", {{60, 10}, {60, 40}, {60, 30}}, 100, 80},
        {"exactly the strip's width", {{50, 8}, {50, 8}}, 100, 8},
        {"empty ones take no room", {{0, 0}, {100, 5}, {0, 7}}, 100, 7},
        {"twenty car patches in a wide strip", std::vector<glm::ivec2>(20, {122, 122}), 2560, 122},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShelfPacking p = PackShelves(c.sizes, c.width);
        ASSERT_TRUE(p.fits);
        ASSERT_EQ(p.spots.size(), c.sizes.size());
        EXPECT_EQ(p.height, c.height);
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_GE(p.spots[i].x, 0);
            EXPECT_GE(p.spots[i].y, 0);
            EXPECT_LE(p.spots[i].x + c.sizes[i].x, c.width);
            EXPECT_LE(p.spots[i].y + c.sizes[i].y, p.height);
            // Comparing with the earlier ones only covers each pair once.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(p.spots[i], c.sizes[i], p.spots[j], c.sizes[j]))
                    << i << " and " << j;
        }
    }
}

TEST(ShelfPacking, ARectangleWiderThanTheStripDoesNotFit) {
    const std::vector<glm::ivec2> sizes = {{10, 10}, {101, 4}};
    EXPECT_FALSE(PackShelves(sizes, 100).fits);
}

}  // namespace
}  // namespace bd
