/*
 * Keeps one amount in step between memory, the texts and the store, working through pointers that
 * the derived wallet hands over with Bind. Awake loads the amount, and Pay changes it through Add,
 * as the derived wallets do. Bind has to run before Awake, because the field pointers are
 * dereferenced without a null check.
 */
#include "progress/Wallet.h"

#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "platform/store/ProgressStore.h"
#include "progress/WalletMath.h"

namespace bd {

void Wallet::Awake() {
    audioSource = gameObject().GetComponent<SoundSource>();
    *fields_.amount = store().ReadInt(*fields_.key, 0);
    Display();
}

bool Wallet::CanPay(std::int32_t price) const { return *fields_.amount >= price; }

bool Wallet::Pay(std::int32_t price, const std::function<void()>& beforeCharge) {
    if (!CanPay(price)) return false;
    if (beforeCharge) beforeCharge();
    // Widened before the minus, since negating the lowest 32-bit value would overflow. With 500
    // held and a price of 500, Add gets -500 and leaves 0.
    Add(-static_cast<std::int64_t>(price));
    return true;
}

void Wallet::ShowOffer() {
    if (GameObject* offer = *fields_.offerWindow) offer->SetActive(true);
}

void Wallet::PlayAudio(int id) {
    if (audioSource) audioSource->PlayOneShot(id == 0 ? buyClip : errorClip);
}

void Wallet::Add(std::int64_t change) {
    *fields_.amount = SaturatingAdd(*fields_.amount, change);
    Display();
    // Stores the amount after clamping, the same value the texts were just given.
    store().WriteInt(*fields_.key, *fields_.amount);
}

void Wallet::DescribeShared(Describer& d) {
    d.Field(fields_.amountName, *fields_.amount);
    d.Field(fields_.keyName, *fields_.key);
    d.Field(fields_.offerWindowName, *fields_.offerWindow);
    d.Field("audioSource", audioSource);
    d.Field("buyClip", buyClip);
    d.Field("errorClip", errorClip);
    d.Op("ShowOffer", [this] { ShowOffer(); });
    d.Op("PlayAudio", [this](int id) { PlayAudio(id); });
}

}  // namespace bd
