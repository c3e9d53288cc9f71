/*
 * Turns the elapsed share of an animation into the share of the movement done, for the strip and
 * the prize card.
 */
#include "rewards/spin/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bd {

float Evaluate(Easing curve, float t) {
    // clamp would let a NaN through, so it is caught first.
    t = std::isnan(t) ? 0.f : std::clamp(t, 0.f, 1.f);
    const float u = 1.f - t;
    switch (curve) {
        case Easing::OutQuart:
            return 1.f - u * u * u * u;
        case Easing::OutQuint:
            return 1.f - u * u * u * u * u;
        case Easing::OutBack: {
            // Runs a little past the end and settles back on it.
            constexpr float k = 1.2f;
            // At u = 1 this gives 1 - 2.2 + 1.2 = 0; at u = 0.25 it is about 1.04, past the end.
            return 1.f + (k + 1.f) * -u * u * u + k * u * u;
        }
        case Easing::OutSine:
            return std::sin(t * std::numbers::pi_v<float> / 2.f);
        case Easing::OutCubic:
        default:
            return 1.f - u * u * u;
    }
}

}  // namespace bd
