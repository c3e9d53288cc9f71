/*
 * Does the wallets' clamped addition and builds their amount text.
 */
#include "progress/WalletMath.h"

#include <algorithm>
#include <limits>

#include "platform/Format.h"

namespace bd {

std::int32_t SaturatingAdd(std::int32_t amount, std::int64_t change) {
    // Summed in 64 bits so the result can pass the 32-bit limits before the clamp: 2147483647 + 1
    // gives 2147483648 and comes back as 2147483647.
    std::int64_t sum = static_cast<std::int64_t>(amount) + change;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

std::string WalletText(std::int32_t amount, std::int32_t plainBelow, const char* suffix) {
    return FormatAmount(amount, plainBelow) + suffix;
}

}  // namespace bd
