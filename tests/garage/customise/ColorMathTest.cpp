/*
 * Checks the colour arithmetic behind the paint controls: hex text to colour and back, channels to
 * bytes, HSV to RGB and back, and the numbers shown beside sliders. Channels, hue, saturation and
 * value run from 0 to 1. Raw text goes through CleanHex first, since ParseHexColor refuses a
 * character that is not a hex digit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "garage/paint/ColorMath.h"

namespace bd::paint {
namespace {

TEST(ColorMath, HexTextIsUpperCasedAndStrippedOfEverythingButHexDigits) {
    EXPECT_EQ(CleanHex("#ff8800aa"), "FF8800AA");
    EXPECT_EQ(CleanHex(" 1g2-h3 z"), "123");
    EXPECT_EQ(CleanHex("xyz"), "");
}

TEST(ColorMath, HexReadsTheFourHtmlFormsAndNothingElse) {
    struct Case {
        const char* digits;
        std::optional<glm::vec4> colour;
    };
    // The length decides the form: 3 or 4 digits are doubled, 6 or 8 are read in pairs, and a
    // missing alpha means 1. FF80 is therefore a four-digit colour with blue 0x88, which is 136,
    // and alpha 0.
    const Case cases[] = {
        {"F80", glm::vec4(1.f, 136 / 255.f, 0.f, 1.f)},  // each digit doubled
        {"F808", glm::vec4(1.f, 136 / 255.f, 0.f, 136 / 255.f)},
        {"FF8000", glm::vec4(1.f, 128 / 255.f, 0.f, 1.f)},
        {"FF800040", glm::vec4(1.f, 128 / 255.f, 0.f, 64 / 255.f)},
        {"", std::nullopt},
        {"F", std::nullopt},
        {"FF80", glm::vec4(1.f, 1.f, 136 / 255.f, 0.f)},
        {"FF800", std::nullopt},
        {"FF8000401", std::nullopt},
        {"GG8000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        const auto read = ParseHexColor(c.digits);
        ASSERT_EQ(read.has_value(), c.colour.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.colour);
        }
    }
}

TEST(ColorMath, ChannelsBecomeTheNearestByteAfterClamping) {
    EXPECT_EQ(ChannelByte(0.5f), 128);  // the one exact tie: 127.5
    EXPECT_EQ(ChannelByte(-0.3f), 0);
    EXPECT_EQ(ChannelByte(7.f), 255);
    // Comparisons with NaN are false, so a plain clamp can let it through to the integer
    // conversion, where the result is undefined.
    EXPECT_EQ(ChannelByte(std::nanf("")), 0);
    EXPECT_EQ(HexOf({1.f, 0.5f, 0.f, 1.f}), "FF8000FF");
}

TEST(ColorMath, HsvAndRgbConvertBothWays) {
    EXPECT_EQ(HsvToRgb(0.f, 1.f, 1.f), glm::vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(HsvToRgb(1.f, 1.f, 1.f), glm::vec3(1.f, 0.f, 0.f));  // the hue circle wraps
    EXPECT_EQ(HsvToRgb(0.5f, 0.f, 0.25f), glm::vec3(0.25f));
    // Blue, red and green are the largest channel in turn, because the hue is worked out
    // differently for each. The tolerance takes up float rounding.
    for (glm::vec3 c :
         {glm::vec3(0.2f, 0.6f, 0.9f), glm::vec3(0.9f, 0.1f, 0.4f), glm::vec3(0.3f, 0.8f, 0.1f)}) {
        const Hsv hsv = RgbToHsv(c);
        const glm::vec3 back = HsvToRgb(hsv.h, hsv.s, hsv.v);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], c[i], 1e-5f);
    }
    EXPECT_EQ(RgbToHsv(glm::vec3(0.4f)).s, 0.f);
}

TEST(ColorMath, SliderNumbersRoundHalfToEven) {
    // 0.5 of 255 is 127.5, which goes to its even neighbour 128.
    EXPECT_EQ(SliderNumber(0.5f, 255), 128);
    EXPECT_EQ(SliderNumber(0.5f, 100), 50);
    EXPECT_EQ(SliderNumber(1.f, 360), 360);
}

}  // namespace
}  // namespace bd::paint
