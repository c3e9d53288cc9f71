#pragma once

#include <span>

#include "platform/ui/ScreenTable.h"

namespace bd {

// The consent question the garage asks until it is answered: "GDPRWindow" with its answers
// "ConsentYesButton" and "ConsentNoButton" and a link to the privacy policy. An answer hands
// on to the next first-start window.
std::span<const ScreenItem> ConsentScreen();

}  // namespace bd
