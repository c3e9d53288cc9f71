/*
 * Pins the exact text the number formatters return, and the values RoundHalfEven returns, mostly
 * through tables of input and expected output. The calls take nothing but their arguments, so the
 * tests share no state and can run in any order. Inside the loops the input is streamed into the
 * failure message, which is how a failing row is identified.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Format.h"

namespace bd {
namespace {

TEST(Format, Grouped) {
    struct Case {
        std::int64_t v;
        const char* out;
    };
    // The minimum is listed because its magnitude is one more than the largest int64, so negating
    // it before grouping the digits would overflow.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-999, "-999"},
        {-1500, "-1,500"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGrouped(c.v), c.out) << c.v;
}

TEST(Format, Amount) {
    // The second argument is the smallest value that gets commas: 9999 stays plain, 10000 is
    // grouped. The signed value is compared, so -20000 counts as below 10000 although its
    // magnitude is larger.
    EXPECT_EQ(FormatAmount(9999, 10000), "9999");
    EXPECT_EQ(FormatAmount(10000, 10000), "10,000");
    EXPECT_EQ(FormatAmount(1234567, 10000), "1,234,567");
    EXPECT_EQ(FormatAmount(-20000, 10000), "-20000");
    EXPECT_EQ(FormatAmount(1500, 0), "1,500");
    EXPECT_EQ(FormatAmount(0, 0), "0");
}

TEST(Format, Fixed) {
    struct Case {
        double v;
        int decimals;
        const char* out;
    };
    // A negative count of decimals acts as zero, so 5.0 with -3 gives "5". Ties go to the even
    // last digit at any precision: 0.375 lies exactly between 0.37 and 0.38 and gives "0.38".
    const Case cases[] = {
        {3.14159, 2, "3.14"}, {2.0, 1, "2.0"},
        {0.0, 3, "0.000"},    {12.5, 0, "12"},      // exact tie: to even
        {13.5, 0, "14"},      {0.125, 2, "0.12"},   // exact tie in binary: to even
        {0.375, 2, "0.38"},   {2.675, 2, "2.67"},   // stored as 2.67499999...
        {-1.25, 1, "-1.2"},   {-0.001, 2, "0.00"},  // no "-0.00"
        {-0.0, 1, "0.0"},     {1234.5678, 3, "1234.568"},
        {5.0, -3, "5"},       {std::numeric_limits<double>::infinity(), 2, "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.v, c.decimals), c.out) << c.v;
}

TEST(Format, ZeroPad) {
    // The second argument is a minimum width, so 123 at width 2 is not cut. The sign takes up one
    // place: -5 at width 3 gets a single zero.
    EXPECT_EQ(ZeroPad(7, 2), "07");
    EXPECT_EQ(ZeroPad(0, 2), "00");
    EXPECT_EQ(ZeroPad(59, 2), "59");
    EXPECT_EQ(ZeroPad(123, 2), "123");
    EXPECT_EQ(ZeroPad(5, 4), "0005");
    EXPECT_EQ(ZeroPad(-5, 3), "-05");
    EXPECT_EQ(ZeroPad(42, 0), "42");
}

TEST(Format, RoundHalfEven) {
    struct Case {
        double v, out;
    };
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and taking the floor would
    // give 1. 4503599627370497 is 2^52 + 1, where doubles have no fraction left, and the same
    // trick would give ...498.
    const Case cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {3.5, 4.0},
        {-0.5, -0.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {2.4, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {7.0, 7.0},
        {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.out) << c.v;
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of a zero result needs its own check.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.4)));
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
    EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

TEST(Format, Shortest) {
    EXPECT_EQ(FormatShortest(35.0f), "35");
    EXPECT_EQ(FormatShortest(35.0), "35");
    EXPECT_EQ(FormatShortest(0.5), "0.5");
    EXPECT_EQ(FormatShortest(0.5f), "0.5");
    EXPECT_EQ(FormatShortest(0.1f), "0.1");  // not 0.100000001
    EXPECT_EQ(FormatShortest(0.1), "0.1");
    EXPECT_EQ(FormatShortest(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(FormatShortest(-2.25), "-2.25");
    EXPECT_EQ(FormatShortest(0.0), "0");
    // Unlike FormatFixed, this keeps the sign of zero.
    EXPECT_EQ(FormatShortest(-0.0), "-0");
    EXPECT_EQ(FormatShortest(10000.0f), "10000");
    EXPECT_EQ(FormatShortest(123456790.0f), "123456790");
    // The exponent form appears where it is shorter; 10000 above, as long as "1e+04", stays plain.
    EXPECT_EQ(FormatShortest(1e20), "1e+20");
    EXPECT_EQ(FormatShortest(1e-5), "1e-05");
    EXPECT_EQ(FormatShortest(std::numeric_limits<float>::infinity()), "inf");
    // Round trip for a spread of floats.
    for (float f : {3.14159274f, 1e-7f, 255.f / 256.f, 16777217.f, 0.3f}) {
        // 16777217 has no float of its own, so that literal is already 16777216 before it is
        // formatted.
        EXPECT_EQ(std::stof(FormatShortest(f)), f) << FormatShortest(f);
    }
}

}  // namespace
}  // namespace bd
