/*
 * Builds the consent window from its screen table and hands it, with the caller's nickname window,
 * to the component that runs both.
 */
#include "scenes/FirstStartUi.h"

#include "content/FirstStartScreens.h"
#include "content/MenuLook.h"
#include "flow/startup/AdsConsent.h"
#include "flow/startup/AnalyticsEvents.h"
#include "flow/startup/FirstStartWindows.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace bd {

void BuildFirstStartWindows(Scene& s, GameObject* nicknameWindow) {
    s.CreateObject("AnalyticsEvents")->AddComponent<AnalyticsEvents>();
    const BuiltScreen consent = BuildScreen(s, ConsentScreen(), kMenuLook);
    auto* ads = s.CreateObject("AdsConsent")->AddComponent<AdsConsent>();
    ads->GDPRWindow = consent.Object("GDPRWindow");
    ads->policy = s.engine().services().config.policyUrl;

    // Hidden from the start, so it does not lie open beside the consent window; the pointer must
    // not be null.
    nicknameWindow->SetActive(false);
    auto* windows = s.CreateObject("FirstStartWindows")->AddComponent<FirstStartWindows>();
    // Both components hold the same consent window object.
    windows->GDPRWindow = ads->GDPRWindow;
    windows->NicknameWindow = nicknameWindow;
}

}  // namespace bd
