#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace bd::paint {

// Hue, saturation and value, each 0..1 (h is the share of the full hue circle).
struct Hsv {
    float h = 0, s = 0, v = 0;
};

Hsv RgbToHsv(glm::vec3 rgb);
// Hue wraps (1 is 0 again); s and v are clamped to 0..1.
glm::vec3 HsvToRgb(float h, float s, float v);

// A channel as a stored byte: 255 x the channel clamped to 0..1, halves to even.
std::uint8_t ChannelByte(float channel);
// The number a slider's field shows for its value: max x value, halves to even.
std::int64_t SliderNumber(float value, std::int32_t maxValue);

// Upper case, then everything but 0-9 and A-F removed.
std::string CleanHex(std::string_view text);
// Hex digits as an HTML colour: 3 (RGB) or 4 (RGBA) digits, each standing for itself doubled,
// 6 (RRGGBB) or 8 (RRGGBBAA). Without alpha digits the colour is opaque; other lengths and
// other characters do not read.
std::optional<glm::vec4> ParseHexColor(std::string_view digits);
// Eight upper-case digits, red, green, blue, alpha, each the channel byte.
std::string HexOf(glm::vec4 colour);

}  // namespace bd::paint
