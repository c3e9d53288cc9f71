#pragma once

namespace bd {

// The curves a spin slows down along: each maps a time fraction 0..1 to a travel fraction that
// starts at 0, ends at 1 and comes to rest there (no speed left at the end), so the strip stops
// smoothly on its tile.
enum class Easing { OutCubic = 0, OutQuart = 1, OutQuint = 2, OutBack = 3, OutSine = 4 };
inline constexpr int kEasingCount = 5;

// The curve's value at `t`, with `t` clamped to 0..1; an unknown curve reads as OutCubic.
float Evaluate(Easing curve, float t);

}  // namespace bd
