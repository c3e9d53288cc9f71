#pragma once

#include <glm/glm.hpp>

#include "platform/ui/ScreenTable.h"

namespace bd {

// The colours of the game's menu screens.
inline constexpr glm::vec4 kWindowColour{0.08f, 0.10f, 0.14f, 1.f};  // dialogs are opaque
inline constexpr glm::vec4 kBarColour{0.05f, 0.06f, 0.09f, 0.80f};
inline constexpr glm::vec4 kAccentColour{0.98f, 0.76f, 0.18f, 1.f};
inline constexpr glm::vec4 kButtonColour{0.16f, 0.45f, 0.85f, 1.f};
inline constexpr glm::vec4 kGoColour{0.13f, 0.62f, 0.30f, 1.f};  // buy and drive
inline constexpr glm::vec4 kLockColour{0.55f, 0.10f, 0.10f, 0.90f};
inline constexpr glm::vec4 kClear{0.f, 0.f, 0.f, 0.f};

inline constexpr ScreenLook kMenuLook{
    .window = kWindowColour,
    .bar = kBarColour,
    .accent = kAccentColour,
    .button = kButtonColour,
    .titleSize = 32,
    .textSize = 26,
};

}  // namespace bd
