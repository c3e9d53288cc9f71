/*
 * Checks the CPU side image: writes change the pixels at once, and Apply raises the version that
 * tells a reader to fetch them again. Colours go in as floats and are stored as RGBA bytes, so
 * reading one back gives the rounded value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/TextureImage.h"

namespace bd {
namespace {

TEST(TextureImage, ApplyBumpsTheVersionAndWritesDoNot) {
    TextureImage tex(4, 4);
    auto v0 = tex.version();
    tex.SetPixel(1, 2, {1, 0, 0, 1});
    EXPECT_EQ(tex.version(), v0);  // the front-end uploads only what was applied
    tex.Apply();
    EXPECT_EQ(tex.version(), v0 + 1);
    tex.Apply();
    EXPECT_EQ(tex.version(), v0 + 2);
}

TEST(TextureImage, PixelsAreRowsFromTheTopInRgbaBytes) {
    TextureImage tex(3, 2, {0, 0, 0, 1});
    tex.SetPixel(2, 1, {1.0f, 0.5f, 0.0f, 1.0f});
    auto px = tex.Pixels();
    ASSERT_EQ(px.size(), 3u * 2u * 4u);
    // Row 1 of a 3 wide image starts at pixel 3, so x = 2 is pixel 5 and its bytes start at 20.
    std::size_t at = (1 * 3 + 2) * 4;
    EXPECT_EQ(px[at + 0], 255);
    // 0.5 * 255 = 127.5 is rounded up, not cut off.
    EXPECT_EQ(px[at + 1], 128);
    EXPECT_EQ(px[at + 2], 0);
    EXPECT_EQ(px[at + 3], 255);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[3], 255);
}

TEST(TextureImage, ColoursAreClampedAndStrayCoordinatesIgnored) {
    TextureImage tex(2, 2, {0.2f, 0.2f, 0.2f, 1.0f});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN has to become 0 here, since it passes through ordinary comparisons unnoticed.
    tex.SetPixel(0, 0, {2.0f, -1.0f, nan, 1.0f});
    EXPECT_EQ(tex.GetPixel(0, 0), glm::vec4(1, 0, 0, 1));
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        tex.SetPixel(x, y, {1, 1, 1, 1});
        EXPECT_EQ(tex.GetPixel(x, y), glm::vec4(0.0f));
    }
    // The untouched pixel shows that no stray write landed in it: 0.2 * 255 = 51.
    EXPECT_EQ(tex.GetPixel(1, 1), glm::vec4(51, 51, 51, 255) / 255.0f);
}

TEST(TextureImage, SizesAreClampedToAUsableRange) {
    struct Case {
        int w, h, wantW, wantH;
    };
    // The oversized case is only 5 high, which keeps the allocation small even at the largest
    // width.
    for (auto c : {Case{0, -3, 1, 1}, Case{128, 128, 128, 128},
                   Case{1 << 30, 5, TextureImage::kMaxSize, 5}}) {
        TextureImage tex(c.w, c.h);
        EXPECT_EQ(tex.width(), c.wantW);
        EXPECT_EQ(tex.height(), c.wantH);
        EXPECT_EQ(tex.Pixels().size(), static_cast<std::size_t>(c.wantW) * c.wantH * 4);
    }
}

}  // namespace
}  // namespace bd
