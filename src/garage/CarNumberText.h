#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace bd {

// The car number a template's text setting holds ("5"), or -1 when it is no plain decimal.
inline std::int32_t CarNumberOf(std::string_view text) {
    std::int32_t n = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 0) return -1;
    return n;
}

}  // namespace bd
