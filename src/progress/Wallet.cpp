#include "progress/Wallet.h"

#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "platform/store/ProgressStore.h"
#include "progress/WalletMath.h"

namespace bd {

void Wallet::Awake() {
    audioSource = gameObject().GetComponent<SoundSource>();
    SetHeld(store().ReadInt(Key(), 0));
    Display();
}

bool Wallet::CanPay(std::int32_t price) const { return Held() >= price; }

bool Wallet::Pay(std::int32_t price, const std::function<void()>& beforeCharge) {
    if (!CanPay(price)) return false;
    if (beforeCharge) beforeCharge();
    Add(-static_cast<std::int64_t>(price));
    return true;
}

void Wallet::ShowOffer() {
    if (GameObject* offer = OfferWindow()) offer->SetActive(true);
}

void Wallet::PlayAudio(int id) {
    if (audioSource) audioSource->PlayOneShot(id == 0 ? buyClip : errorClip);
}

void Wallet::Add(std::int64_t change) {
    SetHeld(SaturatingAdd(Held(), change));
    Display();
    store().WriteInt(Key(), Held());
}

void Wallet::DescribeShared(Describer& d) {
    d.Field("audioSource", audioSource);
    d.Field("buyClip", buyClip);
    d.Field("errorClip", errorClip);
    d.Op("ShowOffer", [this] { ShowOffer(); });
    d.Op("PlayAudio", [this](int id) { PlayAudio(id); });
}

}  // namespace bd
