/*
 * Holds the settings panel as one constant table of switches, lists and quality buttons, laid out
 * by small helpers that turn a row or column number into a rectangle. Positions count from the
 * canvas centre, y growing downwards. The table is static, so the span handed out stays valid for
 * the whole run.
 */
#include "content/SettingsScreens.h"

#include "content/MenuLook.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

using ui::At;
using A = Anchor;

// Row centres lie 52 apart and controls are 44 high, which leaves 8 between them: row 0 is at
// -190, row 3 at -34.
constexpr float Row(int row) { return -190.f + 52.f * static_cast<float>(row); }
constexpr UiRect Switch(int row) { return At(A::Center, -245, Row(row), 330, 44); }
constexpr UiRect ListLabel(int row) { return At(A::Center, 95, Row(row), 170, 44); }
// Row 3 of this column is also crossed by the fixed quality switch, so the list placed there has
// to stay hidden.
constexpr UiRect List(int row) { return At(A::Center, 300, Row(row), 210, 44); }
// Three buttons 120 wide at 80, 210 and 340, the middle one under the title's centre.
constexpr UiRect Preset(int i) { return At(A::Center, 80 + 130.f * i, 100, 120, 52); }

// clang-format off
constexpr ScreenItem kContent[] = {
    UiToggle("AmbientSoundToggle", "Ambient sound", Switch(0)),
    UiToggle("ShaftToggle", "Light shafts", Switch(1)),
    UiToggle("ColorGradingToggle", "Colour grading", Switch(2)),
    UiToggle("ShowFPSToggle", "Frame rate display", Switch(3)),
    UiToggle("BloomToggle", "Bloom", Switch(4)),
    UiToggle("VSyncToggle", "Vertical sync", Switch(5)),

    UiText("QualityLabel", "Quality", ListLabel(0)).Font(22).Aligned(TextAlign::Left),
    UiChoice("QualityDropdown", "High|Medium|Low", List(0)),
    UiText("AntiAliasingLabel", "Anti-aliasing", ListLabel(1)).Font(22).Aligned(TextAlign::Left),
    UiChoice("AntiAliasingDropdown", "Off|2x|4x|8x|Smoothing", List(1)),
    UiText("TextureLabel", "Textures", ListLabel(2)).Font(22).Aligned(TextAlign::Left),
    UiChoice("TextureDropdown", "Full size|Half|Quarter|Eighth", List(2)),
    // Off, the picture is lowered while frames run slow (AdaptiveQuality).
    UiToggle("FixedQualityToggle", "Fixed quality (never lowered)", At(A::Center, 195, Row(3), 410, 44)),
    // Wired to nothing, so kept out of the player's sight.
    UiChoice("ResolutionDropdown", "800x480|1280x720|1600x900|1920x1080", List(3)).Hidden(),

    UiText("QualityPresetTitle", "Try a quality for this run (not saved)", At(A::Center, 210, 55, 410, 30)).Font(20).Tint(kAccentColour),
    UiButton("HighQualityButton", "High", Preset(0), "SetQualitySettings.SetHighQuality ; Settings.ShowApplied"),
    UiButton("MediumQualityButton", "Medium", Preset(1), "SetQualitySettings.SetMediumQuality ; Settings.ShowApplied"),
    UiButton("LowQualityButton", "Low", Preset(2), "SetQualitySettings.SetLowQuality ; Settings.ShowApplied"),
};
// clang-format on

}  // namespace

std::span<const ScreenItem> SettingsContent() { return kContent; }

}  // namespace bd
