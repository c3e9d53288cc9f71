#pragma once

#include <array>
#include <string>

#include "platform/Scene.h"
#include "platform/ui/UiBuild.h"

namespace bd {

// Shared pieces of the garage and shop screens.

inline constexpr glm::vec4 kWindowColour{0.08f, 0.10f, 0.14f, 0.94f};
inline constexpr glm::vec4 kBarColour{0.05f, 0.06f, 0.09f, 0.80f};
inline constexpr glm::vec4 kAccentColour{0.98f, 0.76f, 0.18f, 1.f};

// A window with a title near its top edge, hidden until something shows it.
GameObject* MakeWindow(Scene& s, const std::string& name, const std::string& title, UiRect r,
                       GameObject* parent = nullptr);

// A button that hides `target` when pressed.
Button* MakeHideButton(Scene& s, const std::string& name, const std::string& label,
                       GameObject* target, UiRect r, GameObject* parent = nullptr);

// A badge with a caption and an amount text; returns the amount text for a wallet to write.
Text* MakeWalletBadge(Scene& s, const std::string& name, const std::string& caption, UiRect r,
                      GameObject* parent = nullptr);

// One row of rating indicators: a caption, a dark track and ten indicators named stem + k
// (k = 1..10), indicator k filling k tenths of the track. All ten start hidden.
void MakeRatingRow(Scene& s, const std::string& stem, const std::string& caption, float left,
                   float centreY, std::array<GameObject*, 10>& indicators,
                   GameObject* parent = nullptr);

}  // namespace bd
