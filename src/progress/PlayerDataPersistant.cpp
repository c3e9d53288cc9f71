/*
 * Copies coins and spin tickets between the record and the progress store; the best distance is
 * left out both ways.
 */
#include "progress/PlayerDataPersistant.h"

#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {
void PlayerDataPersistant::Load(const ProgressStore& store) {
    // Replaces the initial 1000 coins even when the key is missing.
    _coins = store.ReadInt(keys::kPlayerCoins, keys::kPlayerCoinsDefault);
    _spinTicket = store.ReadInt(keys::kSpinTickets, keys::kSpinTicketsDefault);
}

void PlayerDataPersistant::SaveGameData(ProgressStore& store) const {
    store.WriteInt(keys::kPlayerCoins, _coins);
    store.WriteInt(keys::kSpinTickets, _spinTicket);
    store.SaveStore();
}

}  // namespace bd
