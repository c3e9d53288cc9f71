#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/Component.h"
#include "platform/Reflection.h"
#include "platform/Value.h"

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

// Besides the numbers, a text no scene, key or file is named.
inline const std::string kHostileText = std::string(300, '\x7f') + "/../\n\"%s";

// The hostile value of the same kind as `current`; empty for kinds a script cannot write
// as a number or a text (flags and references).
inline Value HostileLike(const Value& current, const Hostile& h) {
    if (std::holds_alternative<std::int64_t>(current)) return std::int64_t{h.integer};
    if (std::holds_alternative<double>(current)) return h.number;
    if (std::holds_alternative<std::string>(current)) return kHostileText;
    return {};
}

// Overwrites every documented number, list entry and text of `c` with the hostile values.
inline void WriteHostileFields(Component& c, const Hostile& h) {
    Describer d;
    c.Describe(d);
    for (const auto& [name, field] : d.Fields()) {
        if (field.size) {
            for (std::size_t i = 0; i < field.size(); ++i)
                if (Value v = HostileLike(field.at(i), h); v.index() != 0) field.setAt(i, v);
        } else if (Value v = HostileLike(field.get(), h); v.index() != 0) {
            field.set(v);
        }
    }
}

}  // namespace bd::test
