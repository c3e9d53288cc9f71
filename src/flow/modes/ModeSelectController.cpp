#include "flow/modes/ModeSelectController.h"

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"

namespace bd {
namespace {

struct ModePrice {
    const char* key;
    std::int32_t cups;
    std::int32_t money;
};

// Indexed by ModeSelectController::Mode.
constexpr ModePrice kPrices[] = {
    {"StuntsLockStatus", 10, 2000},
    {"CityLockStatus", 20, 4000},
};

constexpr std::int32_t kUnlocked = 1;

}  // namespace

void ModeSelectController::Awake() {
    ModeStunts = store().ReadInt(kPrices[0].key);
    ModeCity = store().ReadInt(kPrices[1].key);
    if (ModeStunts == kUnlocked && StuntsModeLock) StuntsModeLock->SetActive(false);
    if (ModeCity == kUnlocked && CityModeLock) CityModeLock->SetActive(false);
}

GameObject* ModeSelectController::LockOf(Mode mode) const {
    return mode == Mode::Stunts ? StuntsModeLock : CityModeLock;
}

// Neither unlock looks at the stored status: buying an unlocked mode again takes the price again.
void ModeSelectController::UnlockWithCups(Mode mode) {
    if (!T_Cups) return;
    const ModePrice& price = kPrices[static_cast<int>(mode)];
    if (T_Cups->totalCups < price.cups) {
        if (NoCups) NoCups->SetActive(true);
        return;
    }
    store().WriteInt(price.key, kUnlocked);
    T_Cups->SetCups(-price.cups);
    if (GameObject* lock = LockOf(mode)) lock->SetActive(false);
    T_Cups->UpdateDisplay();
}

void ModeSelectController::UnlockWithMoney(Mode mode) {
    if (!MoneyCounter) return;
    const ModePrice& price = kPrices[static_cast<int>(mode)];
    if (MoneyCounter->amount < price.money) {
        if (EarnWindow) EarnWindow->SetActive(true);
        return;
    }
    store().WriteInt(price.key, kUnlocked);
    MoneyCounter->AddMoney(-price.money);
    if (GameObject* lock = LockOf(mode)) lock->SetActive(false);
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
