#include "flow/startup/ConsentAnswer.h"

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"

namespace bd {

void StoreConsentAnswer(ProgressStore& store, GameObject* window, bool agreed) {
    store.WriteInt("GDPRConsent", agreed ? 0 : 1);
    store.WriteInt("ConsentWindow", 1);
    if (window) window->SetActive(false);
}

}  // namespace bd
