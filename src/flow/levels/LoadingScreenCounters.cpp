/*
 * Hides an offer panel when its bound operation is called; with no panel set, the call does
 * nothing.
 */
#include "flow/levels/LoadingScreenCounters.h"

#include "platform/GameObject.h"

namespace bd {

void LoadingScreenCounters::CloseOffer2000() {
    if (Offer2000) Offer2000->SetActive(false);
}

void LoadingScreenCounters::Describe(Describer& d) {
    d.Field("Offer2000", Offer2000);
    d.Op("CloseOffer2000", [this] { CloseOffer2000(); });
}

}  // namespace bd
