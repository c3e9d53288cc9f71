/*
 * Sells two modes, each for either of two currencies. On waking it reads the lock states and
 * removes the signs of modes already open. The working unlock operations go through UnlockWithCups
 * or UnlockWithMoney into Unlock, which finds the key, pays through the wallet, and then hides the
 * lock sign or shows the refusal window.
 */
#include "flow/modes/ModeSelectController.h"

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"
#include "progress/T_Cups.h"

namespace bd {
namespace {

// Indexed by ModeSelectController::Mode.
constexpr ModePrice kPrices[] = {
    {keys::kStuntsLockStatus, 10, 2000},
    {keys::kCityLockStatus, 20, 4000},
};

}  // namespace

// The enum value is the row number, so the table must keep the enum's order: Stunts is row 0 and
// City row 1.
const ModePrice& ModeSelectController::PriceOf(Mode mode) { return kPrices[static_cast<int>(mode)]; }

void ModeSelectController::Awake() {
    ModeStunts = store().ReadInt(kPrices[0].key);
    ModeCity = store().ReadInt(kPrices[1].key);
    // Signs are only switched off in this class, never on, so a locked mode shows its sign only if
    // the scene has it active.
    if (ModeStunts == keys::kUnlocked && StuntsModeLock) StuntsModeLock->SetActive(false);
    if (ModeCity == keys::kUnlocked && CityModeLock) CityModeLock->SetActive(false);
}

GameObject* ModeSelectController::LockOf(Mode mode) const {
    // Every mode but Stunts gets the city sign; a third mode would need its own case here as well
    // as a row in the price table.
    return mode == Mode::Stunts ? StuntsModeLock : CityModeLock;
}

// Neither unlock looks at the stored status: buying an unlocked mode again takes the price again.
// The key is written before the price is taken.
bool ModeSelectController::Unlock(Mode mode, Wallet* wallet, std::int32_t price,
                                  GameObject* refused) {
    // A missing wallet counts as a failed purchase, without the refusal window. The false result
    // also keeps the callers from refreshing a null counter.
    if (!wallet) return false;
    const std::string_view key = PriceOf(mode).key;
    // The store write is handed to Pay as a callback, with the key captured by value.
    if (!wallet->Pay(price, [this, key] { store().WriteInt(key, keys::kUnlocked); })) {
        if (refused) refused->SetActive(true);
        return false;
    }
    if (GameObject* lock = LockOf(mode)) lock->SetActive(false);
    return true;
}

void ModeSelectController::UnlockWithCups(Mode mode) {
    // For City this asks for 20 cups. The display is updated only after a successful purchase; a
    // refused one brings up NoCups instead.
    if (Unlock(mode, T_Cups, PriceOf(mode).cups, NoCups)) T_Cups->UpdateDisplay();
}

void ModeSelectController::UnlockWithMoney(Mode mode) {
    // The same path with the money price, 2000 for Stunts and 4000 for City, and EarnWindow as the
    // refusal.
    if (Unlock(mode, MoneyCounter, PriceOf(mode).money, EarnWindow))
        MoneyCounter->RefreshDisplay();
}
void ModeSelectController::UnlockStuntsModeCups() { UnlockWithCups(Mode::Stunts); }
void ModeSelectController::UnlockStuntsModeMoney() { UnlockWithMoney(Mode::Stunts); }
void ModeSelectController::UnlockCityModeCups() { UnlockWithCups(Mode::City); }
void ModeSelectController::UnlockCityModeMoney() { UnlockWithMoney(Mode::City); }

void ModeSelectController::Describe(Describer& d) {
    d.Field("ModeStunts", ModeStunts);
    d.Field("ModeCity", ModeCity);
    d.Field("MoneyCounter", MoneyCounter);
    d.Field("T_Cups", T_Cups);
    d.Field("StuntsModeLock", StuntsModeLock);
    d.Field("CityModeLock", CityModeLock);
    d.Field("NoCups", NoCups);
    d.Field("EarnWindow", EarnWindow);
    d.Op("UnlockStuntsModeCups", [this] { UnlockStuntsModeCups(); });
    d.Op("UnlockStuntsModeMoney", [this] { UnlockStuntsModeMoney(); });
    d.Op("UnlockCityModeCups", [this] { UnlockCityModeCups(); });
    d.Op("UnlockCityModeMoney", [this] { UnlockCityModeMoney(); });
    d.Op("UnlockStuntsMode", [this] { UnlockStuntsMode(); });
    d.Op("UnlockCityMode", [this] { UnlockCityMode(); });
    d.Op("CheckModesLocks", [this] { CheckModesLocks(); });
}

}  // namespace bd
