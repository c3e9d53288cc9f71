/*
 * Lays out the privacy question as one constant table. Both answers tell AdsConsent first and call
 * FirstStartWindows.ShowNext last, so the choice is made before the next window comes. The policy
 * button does not move on, and no button is bound to escape, so leaving the question takes a Yes
 * or a No.
 */
#include "content/FirstStartScreens.h"

#include "content/MenuLook.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

using ui::At;
using A = Anchor;

// clang-format off
constexpr ScreenItem kConsent[] = {
    UiWindow("GDPRWindow", "YOUR PRIVACY", At(A::Center, 0, 0, 760, 400)),
    UiText("ConsentQuestion", "Baydrive records anonymous usage events to improve the game. Do you agree?", At(A::Center, 0, -60, 680, 100)).In("GDPRWindow"),
    // Only an agreement is recorded: after a refusal the analytics client writes nothing.
    UiButton("ConsentYesButton", "Yes", At(A::Center, -130, 60, 200, 70), "AdsConsent.ConsentYes ; AnalyticsEvents.RecordEvent consent_yes ; FirstStartWindows.ShowNext").In("GDPRWindow").Tint(kGoColour),
    UiButton("ConsentNoButton", "No", At(A::Center, 130, 60, 200, 70), "AdsConsent.ConsentNo ; FirstStartWindows.ShowNext").In("GDPRWindow"),
    UiButton("PrivacyPolicyButton", "Privacy policy", At(A::Center, 0, 145, 260, 48), "AdsConsent.Policy").In("GDPRWindow").Font(22),
};
// clang-format on

}  // namespace

std::span<const ScreenItem> ConsentScreen() { return kConsent; }

}  // namespace bd
