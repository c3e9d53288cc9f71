#pragma once

#include <span>

#include "platform/ui/ScreenTable.h"

namespace bd {

// The garage's way out: "QuitButton" on the home screen (Escape too, when no window is open)
// asks in "QuitWindow" whether to quit; "QuitYes" ends the game, "QuitNo" (or Escape) stays.
std::span<const ScreenItem> QuitScreen();

}  // namespace bd
