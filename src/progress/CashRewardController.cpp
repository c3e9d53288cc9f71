#include "progress/CashRewardController.h"

#include "platform/Scene.h"
#include "platform/store/ProgressStore.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

constexpr std::int32_t kPrize = 1000;

}  // namespace

void CashRewardController::Update() {
    if (store().ReadInt(keys::kRewardedAwarded) != 1) return;
    MoneyCounter* wallet = tMoney ? tMoney : scene().FindObjectOfType<MoneyCounter>(true);
    // Without a wallet the flag stays set, so the prize is paid in a scene that has one.
    if (!wallet) return;
    wallet->AddMoney(kPrize);
    store().WriteInt(keys::kRewardedAwarded, 0);
}

void CashRewardController::Describe(Describer& d) {
    d.Field("tMoney", tMoney);
    d.Field("EarnWindow", EarnWindow);
}

}  // namespace bd
