#include "progress/MoneyCounter.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SoundSource.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "progress/WalletMath.h"

namespace bd {

void MoneyCounter::Awake() {
    audioSource = gameObject().GetComponent<SoundSource>();
    amount = store().ReadInt(storeKey, 0);
    RefreshDisplay();
}

void MoneyCounter::Update() {
    RefreshDisplay();
    log().Write("DisplayUpdated" + std::to_string(amount));
}

void MoneyCounter::RefreshDisplay() {
    if (moneyText) moneyText->text = WalletText(amount, 51, " $");
}

void MoneyCounter::AddMoney(std::int32_t value) {
    amount = SaturatingAdd(amount, value);
    RefreshDisplay();
    store().WriteInt(storeKey, amount);
}

void MoneyCounter::ShowOffer() {
    if (offerWindow) offerWindow->SetActive(true);
}

void MoneyCounter::PlayAudio(int id) {
    if (audioSource) audioSource->PlayOneShot(id == 0 ? buyClip : errorClip);
}

void MoneyCounter::Describe(Describer& d) {
    d.Field("amount", amount);
    d.Field("storeKey", storeKey);
    d.Field("moneyText", moneyText);
    d.Field("offerWindow", offerWindow);
    d.Field("audioSource", audioSource);
    d.Field("buyClip", buyClip);
    d.Field("errorClip", errorClip);
    d.Op("RefreshDisplay", [this] { RefreshDisplay(); });
    d.Op("AddMoney", [this](std::int32_t v) { AddMoney(v); });
    d.Op("ShowOffer", [this] { ShowOffer(); });
    d.Op("PlayAudio", [this](int id) { PlayAudio(id); });
}

}  // namespace bd
