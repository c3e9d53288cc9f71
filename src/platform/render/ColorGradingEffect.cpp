/*
 * Describes the effect by its enabled state, read when the getter runs.
 */
#include "platform/render/ColorGradingEffect.h"

namespace bd {

void ColorGradingEffect::Describe(Describer& d) {
    d.Property("enabled", [this] { return Value(enabled()); });
}

}  // namespace bd
