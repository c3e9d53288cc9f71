#pragma once

#include <span>
#include <string_view>

#include "platform/ui/ScreenTable.h"

namespace bd {

// What the customisation panels hold, as tables (see platform/ui/ScreenTable.h): the garage's
// customise screen has the tabs down the left and the tab panels' windows on the right; these
// fill the panels, add the rim pictures strip along the bottom and the windows that a purchase
// opens over them. The car on its stand stays in view between tabs and panel.

// The money badge of the customise screen (its tabs are the garage's).
std::span<const ScreenItem> CustomizeTabsScreen();
// The rims, materials, presets and vinyls panels with their buttons.
std::span<const ScreenItem> CustomizePanelsScreen();
// Confirmations, the not-enough window and the panels shown after a purchase.
std::span<const ScreenItem> CustomizeWindowsScreen();
// The not-enough-money window "CustomizeShort" of the paint, rim, preset and vinyl shops, in the
// look of every such window.
void AddCustomizeNotEnoughWindow(ScreenRows& rows);

// What a colour picker's panel offers besides its widgets: each button a label and an action.
struct PickerButton {
    std::string_view name, label, action;
};
// The widgets of one colour picker (component type `picker`), named prefix + "Palette",
// "Knob", "KnobCenter", "HueBar", "HueMarker", "Hue" (the hue's hidden slider), "CompareStart",
// "CompareNow", "Checker", "Transparency", "Hex", "ModeButton", "ModeLabel", "RgbSliders",
// "HsvSliders" and, for each channel C of R, G, B, H, S, V, A, prefix + C + "Slider" and prefix + C
// + "Field", laid out in `panel`'s place on the right; `buttons` go along its foot.
void AddPickerRows(ScreenRows& rows, std::string_view prefix, std::string_view panel,
                   std::string_view picker, std::span<const PickerButton> buttons);
// The channels of a picker in the order of their rows: R, G, B (RGB row), H, S, V (HSV row), A.
inline constexpr std::string_view kPickerChannels[7] = {"R", "G", "B", "H", "S", "V", "A"};

// The rim pictures strip: "RingsStrip" holds picture "RimPicture" + i (i = 1..14) and its
// caption, five to a screen width.
void AddRimPictureRows(ScreenRows& rows, std::span<const std::string_view> captions);

}  // namespace bd
