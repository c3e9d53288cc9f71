/*
 * Turns drift totals and multipliers into the number that is stored and the text that is shown.
 */
#include "play/drift/DriftText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Format.h"

namespace bd {

std::int32_t StoredDriftTotal(double total) {
    if (std::isnan(total)) return 0;
    const double lo = std::numeric_limits<std::int32_t>::min();
    const double hi = std::numeric_limits<std::int32_t>::max();
    // The clamp precedes the cast because converting an out-of-range double is undefined; the
    // floor takes -2.5 to -3.
    return static_cast<std::int32_t>(std::clamp(std::floor(total), lo, hi));
}

std::string DriftTotalText(std::int32_t stored) {
    return stored == 0 ? std::string() : FormatGrouped(stored);
}

std::string DriftFactorText(float factor) { return FormatShortest(factor) + "x"; }

}  // namespace bd
