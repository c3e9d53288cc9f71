/*
 * Holds the quit button and its confirmation dialog as one constant table, tied together by the
 * window name in their action strings; renaming QuitWindow means changing those strings and the
 * parent names too.
 */
#include "content/QuitScreen.h"

#include "content/MenuLook.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

using ui::At;
using A = Anchor;

// clang-format off
constexpr ScreenItem kQuit[] = {
    UiButton("QuitButton", "Quit", At(A::TopRight, -105, 132, 170, 46), "show QuitWindow").In("HomePanel").Key("escape").Font(22),
    UiWindow("QuitWindow", "QUIT BAYDRIVE?", At(A::Center, 0, 0, 560, 280)),
    UiText("QuitWindowText", "Your progress is saved.", At(A::Center, 0, -25, 500, 50)).In("QuitWindow").Font(24),
    UiButton("QuitYes", "Quit", At(A::Center, -130, 80, 220, 60), "MainMenu.Exit").In("QuitWindow").Tint(kLockColour),
    UiButton("QuitNo", "Stay", At(A::Center, 130, 80, 220, 60), "hide QuitWindow").In("QuitWindow").Key("escape").Tint(kGoColour),
};
// clang-format on

}  // namespace

// The array has static storage, so the span stays valid.
std::span<const ScreenItem> QuitScreen() { return kQuit; }

}  // namespace bd
