/*
 * Checks the arithmetic for drawing the scene at a fraction of the window. SceneTargetSize turns
 * window and scale into a target size, and ViewportIn turns a viewport given in fractions into a
 * pixel rectangle of such a target. Both run through tables of cases, and both must leave at least
 * one pixel on poor input.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/SceneScale.h"

namespace bd {
namespace {

TEST(SceneScale, TheTargetIsTheWindowScaledAndRoundedToWholePixels) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        glm::ivec2 window;
        float scale;
        // Scales are held to 0.25 to 1 and NaN counts as 1. 1023 * 0.75 = 767.25 gives 767, while
        // 1025 * 0.5 = 512.5 gives 513.
        glm::ivec2 target;
    } cases[] = {
        {{1280, 720}, 1.0f, {1280, 720}}, {{1280, 720}, 0.75f, {960, 540}},
        {{1280, 720}, 0.5f, {640, 360}},  {{1600, 900}, 0.75f, {1200, 675}},
        {{1024, 768}, 0.5f, {512, 384}},  {{1025, 769}, 0.5f, {513, 385}},  // halves round up
        {{1023, 767}, 0.75f, {767, 575}}, {{1, 1}, 0.5f, {1, 1}},           // never empty
        {{3, 2}, 0.25f, {1, 1}},          {{1280, 720}, 0.1f, {320, 180}},  // at least 1/4
        {{1280, 720}, 2.0f, {1280, 720}}, {{1280, 720}, nan, {1280, 720}},
        {{0, -5}, 0.5f, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " at " << c.scale);
        EXPECT_EQ(SceneTargetSize(c.window, c.scale), c.target);
    }
}

TEST(SceneScale, AViewportCoversTheSamePartOfAnyTarget) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        glm::vec4 fractions;
        glm::ivec2 size;
        // Left, top, width, height. The edges are rounded, not the width: 513 * 0.5 = 256.5 puts
        // the shared edge at 257, so the right half is 513 - 257 = 256 wide.
        glm::ivec4 pixels;
    } cases[] = {
        {{0, 0, 1, 1}, {1280, 720}, {0, 0, 1280, 720}},
        {{0, 0, 1, 1}, {513, 385}, {0, 0, 513, 385}},
        // Two halves of an odd width meet without a gap or an overlap.
        {{0, 0, 0.5f, 1}, {513, 385}, {0, 0, 257, 385}},
        {{0.5f, 0, 0.5f, 1}, {513, 385}, {257, 0, 256, 385}},
        {{0.75f, 0.75f, 0.25f, 0.25f}, {1023, 767}, {767, 575, 256, 192}},
        // Outside the target or no number: still a pixel of it.
        {{1, 1, 1, 1}, {640, 360}, {639, 359, 1, 1}},
        {{-1, 0, 0, 2}, {640, 360}, {0, 0, 1, 360}},
        {{nan, nan, nan, nan}, {640, 360}, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fractions.x << "," << c.fractions.y << "," << c.fractions.z << ","
                     << c.fractions.w << " of " << c.size.x << "x" << c.size.y);
        EXPECT_EQ(ViewportIn(c.fractions, c.size), c.pixels);
    }
}

}  // namespace
}  // namespace bd
