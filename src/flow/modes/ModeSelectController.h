#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Component.h"

namespace bd {

class GameObject;
class MoneyCounter;
class T_Cups;
class Wallet;

// A bought mode: its lock key and its two prices.
struct ModePrice {
    std::string_view key;
    std::int32_t cups;
    std::int32_t money;
};

// The mode choice panel: shows a lock sign over each mode still locked and unlocks a mode once,
// for good, with cups or with money.
class ModeSelectController : public Component {
    BD_COMPONENT(ModeSelectController)
  public:
    // The stored lock states as read when the panel started; the unlocks do not refresh them.
    std::int32_t ModeStunts = 0;
    std::int32_t ModeCity = 0;
    bd::MoneyCounter* MoneyCounter = nullptr;
    bd::T_Cups* T_Cups = nullptr;
    GameObject* StuntsModeLock = nullptr;
    GameObject* CityModeLock = nullptr;
    GameObject* NoCups = nullptr;
    GameObject* EarnWindow = nullptr;

    void Awake() override;
    void UnlockStuntsModeCups();
    void UnlockStuntsModeMoney();
    void UnlockCityModeCups();
    void UnlockCityModeMoney();
    // Buttons of the panel that have no effect.
    void UnlockStuntsMode() {}
    void UnlockCityMode() {}
    void CheckModesLocks() {}
    void Describe(Describer& d) override;

    enum class Mode { Stunts, City };
    static const ModePrice& PriceOf(Mode mode);

  private:
    // Pays `price` from `wallet` and unlocks the mode, or shows `refused` when short.
    bool Unlock(Mode mode, Wallet* wallet, std::int32_t price, GameObject* refused);
    void UnlockWithCups(Mode mode);
    void UnlockWithMoney(Mode mode);
    GameObject* LockOf(Mode mode) const;
};

}  // namespace bd
