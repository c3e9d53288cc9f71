/*
 * Checks the date conversions and the clock built on epoch seconds. GameClock follows the wall
 * clock until Set or Advance gives it a time of its own, and from then on Tick moves it by frame
 * times. Fractions of a second gather inside until they make a whole one.
 */
#include <gtest/gtest.h>

#include "platform/services/GameClock.h"

namespace bd {
namespace {

TEST(GameClock, ReadsOnlyTheExactShapeOfAValidDateAndTime) {
    // The parentheses round the braces keep the macro from splitting the value at its commas.
    EXPECT_EQ(ParseIsoDateTime("2024-02-29 23:59:59"), (CivilTime{2024, 2, 29, 23, 59, 59}));
    for (const char* bad :
         {"", "2024-02-30 10:00:00", "2023-02-29 10:00:00", "2024-13-01 10:00:00",
          "2024-01-01 24:00:00", "2024-01-01 10:60:00", "2024-1-01 10:00:00", "2024-01-01T10:00:00",
          "2024-01-01 10:00:00 ", "+024-01-01 10:00:00", "0000-01-01 10:00:00"})
        EXPECT_FALSE(ParseIsoDateTime(bad).has_value()) << bad;
}

TEST(GameClock, LocalTimesGoThereAndBack) {
    const CivilTime c{2024, 1, 15, 12, 34, 56};
    const auto t = FromLocal(c);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(ToLocal(*t), c);
    EXPECT_EQ(FormatIsoDateTime(ToLocal(*t)), "2024-01-15 12:34:56");
    EXPECT_EQ(LocalDay(*t), DaysFromCivil(2024, 1, 15));
    EXPECT_EQ(LocalDay(LocalDayStart(LocalDay(*t))), LocalDay(*t));
    // One second before a day starts must belong to the day before.
    EXPECT_EQ(LocalDay(LocalDayStart(LocalDay(*t)) - 1), LocalDay(*t) - 1);
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
    // 30 * 365 + 7 leap days = 10957 up to January 2000, then 31 + 29 more.
    EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
}

TEST(GameClock, ASetClockRunsWithTheFramesAndMovesByWholeSeconds) {
    GameClock clock;
    EXPECT_FALSE(clock.IsSet());
    clock.Set(1000);
    EXPECT_EQ(clock.Now(), 1000);
    for (int i = 0; i < 59; ++i) clock.Tick(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), 1000) << "not yet a whole second";
    // 59/60 + 2/60 passes one second and leaves a remainder.
    clock.Tick(1.0 / 30.0);
    EXPECT_EQ(clock.Now(), 1001);
    clock.Advance(-86400);
    EXPECT_EQ(clock.Now(), 1001 - 86400);
    clock.Tick(-5);
    clock.Tick(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.Now(), 1001 - 86400) << "a frame never takes time away";
}

TEST(GameClock, TheWallClockIsTheDefaultAndAdvancingItSetsIt) {
    GameClock clock;
    const EpochSeconds wall = clock.Now();
    EXPECT_GT(wall, 1700000000);
    clock.Advance(3600);
    EXPECT_TRUE(clock.IsSet());
    EXPECT_GE(clock.Now(), wall + 3600);
    // Two seconds of slack, as the wall clock may move on between the two readings.
    EXPECT_LE(clock.Now(), wall + 3602);
}

}  // namespace
}  // namespace bd
