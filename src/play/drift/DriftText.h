#pragma once

#include <cstdint>
#include <string>

namespace bd {

// The stored form of a drift total: its floor, within the store's 32-bit range (a total that
// is not a number stores as 0).
std::int32_t StoredDriftTotal(double total);

// The lifetime total as the drift panel shows it: digits grouped by threes, nothing for 0.
std::string DriftTotalText(std::int32_t stored);

// The multiplier followed by "x": "1x", "2x", "2.5x".
std::string DriftFactorText(float factor);

}  // namespace bd
