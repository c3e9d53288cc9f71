#pragma once

#include <cstdint>
#include <string>

namespace bd {

// A wallet add that would leave the 32-bit range stops at the range's limit instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t amount, std::int64_t change);

// The wallets' amount text: plain below `plainBelow`, else grouped by threes with commas.
std::string WalletText(std::int32_t amount, std::int32_t plainBelow, const char* suffix);

}  // namespace bd
