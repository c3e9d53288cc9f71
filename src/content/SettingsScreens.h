#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>

#include "platform/ui/ScreenTable.h"

namespace bd {

// The settings panel as a table (see platform/ui/ScreenTable.h): the six switches down the
// left, the lists and the quality buttons on the right, a 900x560 window in the middle of the
// canvas (below the garage's top bar). The rows have no parent of their own: they go under the
// window's content object.
std::span<const ScreenItem> SettingsContent();

// Where the steering row (the control-scheme chooser, made by the driving screen's builder)
// sits: the centre of its three buttons, its title above them.
inline constexpr glm::vec2 kSteeringRowCentre{-245.f, 165.f};
// The window's size, and where its buttons along the bottom sit.
inline constexpr glm::vec2 kSettingsWindowSize{900.f, 560.f};
inline constexpr float kSettingsBottomRow = 232.f;

// The resolution list's entries; the list is wired to nothing.
inline constexpr int kResolutionWidths[] = {800, 1280, 1600, 1920};
inline constexpr int kResolutionHeights[] = {480, 720, 900, 1080};

}  // namespace bd
