/*
 * Turns a consent answer into two stored integers and derives the analytics permission from the
 * store alone, so a fresh answer and one from an earlier run pass the same test. Both writes must
 * come before ApplyConsent, which reads them back.
 */
#include "flow/startup/ConsentAnswer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void StoreConsentAnswer(Engine& engine, GameObject* window, bool agreed) {
    engine.store.WriteInt(keys::kGDPRConsent,
                          agreed ? keys::kConsentAgreed : keys::kConsentRefused);
    engine.store.WriteInt(keys::kConsentWindow, keys::kAnswered);
    if (window) window->SetActive(false);
    ApplyConsent(engine);
}

void ApplyConsent(Engine& engine) {
    const ProgressStore& s = engine.store;
    engine.services().analytics.SetPermitted(s.ReadInt(keys::kConsentWindow) == keys::kAnswered &&
                                             s.ReadInt(keys::kGDPRConsent) == keys::kConsentAgreed);
}

}  // namespace bd
