#include "progress/PlayerDataPersistant.h"

#include "platform/store/ProgressStore.h"

namespace bd {
namespace {

constexpr const char* kCoinsKey = "_COINS_";
constexpr const char* kSpinTicketsKey = "SPIN_TICKETS";

}  // namespace

void PlayerDataPersistant::Load(const ProgressStore& store) {
    _coins = store.ReadInt(kCoinsKey, 10000);
    _spinTicket = store.ReadInt(kSpinTicketsKey, 2);
}

void PlayerDataPersistant::SaveGameData(ProgressStore& store) const {
    store.WriteInt(kCoinsKey, _coins);
    store.WriteInt(kSpinTicketsKey, _spinTicket);
    store.SaveStore();
}

}  // namespace bd
