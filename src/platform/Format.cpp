/*
 * Turns numbers into display text and rounds them, with no state between calls. The text comes
 * from fmt, which ignores the locale unless asked, so separators do not vary with the machine's
 * settings.
 */
#include "platform/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bd {

std::string FormatGrouped(std::int64_t v) {
    // Work on the unsigned magnitude so that INT64_MIN does not overflow.
    std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string digits = fmt::format("{}", mag);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (v < 0) out.push_back('-');
    // The first group takes the odd digits: 1234567 has 7, so "1" leads and ",234" and ",567"
    // follow. With 6 digits the remainder 0 becomes 3, or the text would start with a comma.
    std::size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return out;
}

std::string FormatAmount(std::int64_t v, std::int64_t plainBelow) {
    if (v < plainBelow) return fmt::format("{}", v);
    return FormatGrouped(v);
}

std::string FormatFixed(double v, int decimals) {
    decimals = std::clamp(decimals, 0, 17);
    std::string s = fmt::format("{:.{}f}", v, decimals);
    // Checked on the rounded text, since only rounding shows whether any digit other than zero is
    // left; "-0.01" keeps its sign.
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) {
        s.erase(0, 1);  // "-0.00" -> "0.00"
    }
    return s;
}

std::string ZeroPad(std::int64_t v, int width) {
    width = std::clamp(width, 0, 64);
    return fmt::format("{:0{}d}", v, width);
}

std::string FormatMinutesSeconds(double minutes, double seconds) {
    constexpr double kSane = 1e9;  // beyond this no clock is meant, and the casts would overflow
    // Written as a negated "less than" because NaN fails every comparison and so ends up here too.
    if (!(std::fabs(minutes) < kSane && std::fabs(seconds) < kSane)) return "--:--";
    return ZeroPad(static_cast<std::int64_t>(minutes), 2) + ":" +
           ZeroPad(static_cast<std::int64_t>(std::floor(seconds)), 2);
}

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double f = std::floor(v);
    double frac = v - f;  // exact for doubles: 0 <= frac < 1
    double r;
    if (frac < 0.5) {
        r = f;
    } else if (frac > 0.5) {
        r = f + 1.0;
    } else {
        // At a tie the even neighbour wins: 2.5 has floor 2 and stays 2, while -2.5 has floor -3,
        // which is odd, and goes up to -2.
        r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    }
    // Keeps the sign of a zero result: -0.3 gives -0.0.
    if (r == 0.0) r = std::copysign(0.0, v);
    return r;
}

std::string FormatShortest(double v) { return fmt::format("{}", v); }

// Kept apart from the double version: widened to double, 0.1f would print as 0.10000000149011612.
std::string FormatShortest(float v) { return fmt::format("{}", v); }

}  // namespace bd
