#pragma once

#include <span>

#include "platform/ui/ScreenTable.h"

namespace bd {

// The garage's screens as tables (see platform/ui/ScreenTable.h), in the order the garage makes
// them. A feature's own garage panel is a table of its own, added by its builder in src/scenes.

// Home: wallets and menus along the top, arrows at the sides, lock, price and buy button
// around the car, the ways out along the bottom. The rating rows are made beside it.
std::span<const ScreenItem> GarageHomeScreen();
// The customisation and tuning windows that GarageManager switches, and the home screen's
// customise button.
std::span<const ScreenItem> GarageCustomizeScreen();
// The parking entry window and the home screen's settings, play and statistics buttons.
std::span<const ScreenItem> GarageMenuScreen();
// The offer to earn money, the notice of what is locked and the loading overlay.
std::span<const ScreenItem> GarageMoneyWindows();
// The not-enough-money window of a purchase, "NoCoins", with the missing amount "NoCoinsAmount".
void AddGarageNotEnoughWindow(ScreenRows& rows);

}  // namespace bd
