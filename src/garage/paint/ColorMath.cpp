/*
 * Converts colours between RGB, HSV, stored bytes and hex text for the paint widgets. The
 * functions keep no state and settle odd input themselves, by clamping it, replacing it or
 * returning no colour.
 */
#include "garage/paint/ColorMath.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"

namespace bd::paint {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// The largest channel gives the value, the spread the saturation, and the position between
// primaries the hue. (0.8, 0.1, 0.1) becomes h 0, s 0.875, v 0.8.
Hsv RgbToHsv(glm::vec3 c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    const float range = hi - lo;
    Hsv out;
    out.v = hi;
    out.s = hi > 0 ? range / hi : 0;
    // Greys and black leave here with hue 0, before the division by the range.
    if (range <= 0) return out;
    float h;
    if (hi == c.r)
        h = (c.g - c.b) / range;
    else if (hi == c.g)
        h = 2 + (c.b - c.r) / range;
    else
        h = 4 + (c.r - c.g) / range;
    h /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    out.h = h < 0 ? h + 1 : h;
    return out;
}

glm::vec3 HsvToRgb(float h, float s, float v) {
    if (!std::isfinite(h)) h = 0;
    s = std::clamp(std::isnan(s) ? 0.f : s, 0.f, 1.f);
    v = std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f);
    float sector = (h - std::floor(h)) * 6;
    // A tiny negative hue can round up to a full turn, which would otherwise give sector 6.
    if (sector >= 6) sector = 0;
    const int i = static_cast<int>(sector);
    const float f = sector - static_cast<float>(i);
    // Within a sector one channel stays at v, one at p, and the third falls along q or rises along
    // t. Hue 0.5 at full s and v is sector 3: (0, 1, 1).
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

std::uint8_t ChannelByte(float channel) {
    // NaN passes through clamp unchanged, so it is replaced before the cast to an integer.
    const float c = std::isnan(channel) ? 0.f : std::clamp(channel, 0.f, 1.f);
    return static_cast<std::uint8_t>(RoundHalfEven(255.0 * static_cast<double>(c)));
}

std::int64_t SliderNumber(float value, std::int32_t maxValue) {
    const double n = RoundHalfEven(static_cast<double>(maxValue) * static_cast<double>(value));
    // The clamp keeps the number inside the 64-bit range; an infinite or NaN product shows as 0.
    return std::isfinite(n) ? static_cast<std::int64_t>(std::clamp(n, -1e15, 1e15)) : 0;
}

std::string CleanHex(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) out += c;
    }
    return out;
}

std::optional<glm::vec4> ParseHexColor(std::string_view d) {
    // Checking all characters first means HexDigit cannot return -1 in the sums below.
    for (char c : d)
        if (HexDigit(c) < 0) return std::nullopt;
    glm::vec4 out{0, 0, 0, 1};
    if (d.size() == 3 || d.size() == 4) {
        for (std::size_t i = 0; i < d.size(); ++i)
            out[static_cast<int>(i)] = static_cast<float>(HexDigit(d[i]) * 17) / 255.f;
    } else if (d.size() == 6 || d.size() == 8) {
        for (std::size_t i = 0; i < d.size(); i += 2)
            out[static_cast<int>(i / 2)] =
                static_cast<float>(HexDigit(d[i]) * 16 + HexDigit(d[i + 1])) / 255.f;
    } else {
        return std::nullopt;
    }
    return out;
}

// The starting colour (0.8, 0.1, 0.1, 1) has bytes 204, 26, 26, 255 and reads "CC1A1AFF".
std::string HexOf(glm::vec4 c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t b = ChannelByte(c[i]);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

}  // namespace bd::paint
