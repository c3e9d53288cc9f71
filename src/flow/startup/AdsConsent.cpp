#include "flow/startup/AdsConsent.h"

#include "flow/startup/ConsentAnswer.h"

namespace bd {

void AdsConsent::ConsentYes() { StoreConsentAnswer(store(), GDPRWindow, true); }

void AdsConsent::ConsentNo() { StoreConsentAnswer(store(), GDPRWindow, false); }

void AdsConsent::Describe(Describer& d) {
    d.Field("GDPRWindow", GDPRWindow);
    d.Op("ConsentYes", [this] { ConsentYes(); });
    d.Op("ConsentNo", [this] { ConsentNo(); });
}

}  // namespace bd
