/*
 * Applies the consent state when the scene starts and passes either answer, together with the
 * window, to the shared StoreConsentAnswer. Policy only opens the configured address through the
 * link service and records no answer.
 */
#include "flow/startup/AdsConsent.h"

#include "flow/startup/ConsentAnswer.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace bd {

void AdsConsent::Start() { ApplyConsent(engine()); }

void AdsConsent::ConsentYes() { StoreConsentAnswer(engine(), GDPRWindow, true); }

void AdsConsent::ConsentNo() { StoreConsentAnswer(engine(), GDPRWindow, false); }

void AdsConsent::Policy() { engine().services().links.Open(policy); }

void AdsConsent::Describe(Describer& d) {
    d.Field("GDPRWindow", GDPRWindow);
    d.Field("policy", policy);
    d.Op("ConsentYes", [this] { ConsentYes(); });
    d.Op("ConsentNo", [this] { ConsentNo(); });
    d.Op("Policy", [this] { Policy(); });
}

}  // namespace bd
