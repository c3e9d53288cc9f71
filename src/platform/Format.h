#pragma once

// The one place for number formatting (built on fmt). Every text that shows a number goes through
// these helpers, so that grouping, padding and rounding are the same everywhere.

#include <cstdint>
#include <string>

namespace bd {

// Digits grouped by threes with commas, leading minus kept: 1234567 -> "1,234,567",
// -1500 -> "-1,500", 999 -> "999". Works for the whole int64 range.
std::string FormatGrouped(std::int64_t v);

// Below `plainBelow` the plain decimal ("-20000", "9999"), otherwise grouped ("10,000").
std::string FormatAmount(std::int64_t v, std::int64_t plainBelow);

// Fixed decimals (`decimals` clamped to 0..17). Uses the exact binary value, so a tie in decimal
// text is decided by the value actually stored (0.125 -> "0.12", 2.5 -> "2" with 0 decimals).
// A result that is zero never shows a minus sign (-0.001 with 2 decimals -> "0.00").
// NaN and infinities print as "nan", "inf", "-inf".
std::string FormatFixed(double v, int decimals);

// Decimal padded with zeros to at least `width` characters, the sign counted in the width:
// ZeroPad(7, 2) -> "07", ZeroPad(-5, 3) -> "-05", ZeroPad(123, 2) -> "123".
std::string ZeroPad(std::int64_t v, int width);

// A clock of minutes and whole seconds, each at least two digits: (1, 7.9) -> "01:07",
// (12, 45) -> "12:45". Parts that are not numbers of a sane size show "--:--".
std::string FormatMinutesSeconds(double minutes, double seconds);

// Nearest whole number, halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
// Independent of the floating-point rounding mode; NaN and infinities are returned unchanged.
double RoundHalfEven(double v);

// Shortest text that reads back to the same value; a whole value has no fraction:
// 35.0f -> "35", 0.5 -> "0.5", 0.1f -> "0.1". Exponent form from 1e16 up and below 1e-4
// ("1e+20", "1e-05"); "nan", "inf", "-inf"; negative zero prints "-0".
std::string FormatShortest(double v);
std::string FormatShortest(float v);

}  // namespace bd
