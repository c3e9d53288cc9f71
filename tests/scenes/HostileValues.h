#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace bd::test {

// Values no play could produce, for stores, fields and arguments: the 32-bit limits, -1,
// a number past every list of the game, and the floats that break arithmetic.
struct Hostile {
    const char* name;
    std::int32_t integer;
    double number;
};

inline constexpr double kHostileInf = std::numeric_limits<double>::infinity();
inline constexpr Hostile kHostile[] = {
    {"lowest", std::numeric_limits<std::int32_t>::min(), -kHostileInf},
    {"minus one", -1, -1.0},
    {"past every list", 25, 1e30},
    {"highest", std::numeric_limits<std::int32_t>::max(), kHostileInf},
    {"not a number", 3, std::numeric_limits<double>::quiet_NaN()},
};

// Test names from the values' names ("minus one" becomes "minus_one").
inline std::string HostileName(const ::testing::TestParamInfo<Hostile>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

}  // namespace bd::test
