#pragma once

#include <optional>
#include <string>

#include "platform/services/GameClock.h"

namespace bd {

// The wheel's time stamp as text: local time in the invariant culture's general form,
// month/day/year hours:minutes:seconds ("03/15/2024 14:05:09").
std::string FormatSpinStamp(EpochSeconds t);
// Reads that form back; month, day, hour, minute and second may also have one digit. Anything
// else (another order, a missing part, an impossible date) does not read.
std::optional<EpochSeconds> ParseSpinStamp(const std::string& text);

}  // namespace bd
