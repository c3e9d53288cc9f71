#include "flow/startup/ConsentAnswer.h"

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void StoreConsentAnswer(ProgressStore& store, GameObject* window, bool agreed) {
    store.WriteInt(keys::kGDPRConsent, agreed ? keys::kConsentAgreed : keys::kConsentRefused);
    store.WriteInt(keys::kConsentWindow, keys::kAnswered);
    if (window) window->SetActive(false);
}

}  // namespace bd
