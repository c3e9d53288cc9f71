/*
 * Turns epoch seconds into local-time text and reads such text back. The reader moves one shared
 * position through the text, so its six Field calls must run in the order the parts are written;
 * the || chain keeps that order and stops at the first part that fails.
 */
#include "rewards/spin/SpinStamp.h"

#include <cctype>

#include "platform/Format.h"

namespace bd {
namespace {

// Reads 1 to `most` digits at `at`, then expects `end` (or the end of the text when end is 0).
bool Field(const std::string& s, std::size_t& at, std::size_t most, char end, int& out) {
    std::size_t digits = 0;
    out = 0;
    // The cast matters: isdigit is undefined for negative char values.
    while (at < s.size() && digits < most && std::isdigit(static_cast<unsigned char>(s[at]))) {
        out = out * 10 + (s[at] - '0');
        ++at;
        ++digits;
    }
    if (digits == 0) return false;
    if (end == 0) return at == s.size();
    // Surplus digits fail here: "003/" with most 2 stops at the '3', not at the '/'.
    if (at >= s.size() || s[at] != end) return false;
    ++at;
    return true;
}

}  // namespace

std::string FormatSpinStamp(EpochSeconds t) {
    const CivilTime c = ToLocal(t);
    return ZeroPad(c.month, 2) + "/" + ZeroPad(c.day, 2) + "/" + ZeroPad(c.year, 4) + " " +
           ZeroPad(c.hour, 2) + ":" + ZeroPad(c.minute, 2) + ":" + ZeroPad(c.second, 2);
}

std::optional<EpochSeconds> ParseSpinStamp(const std::string& text) {
    CivilTime c;
    std::size_t at = 0;
    if (!Field(text, at, 2, '/', c.month) || !Field(text, at, 2, '/', c.day) ||
        !Field(text, at, 4, ' ', c.year) || !Field(text, at, 2, ':', c.hour) ||
        !Field(text, at, 2, ':', c.minute) || !Field(text, at, 2, 0, c.second))
        return std::nullopt;
    return FromLocal(c);
}

}  // namespace bd
