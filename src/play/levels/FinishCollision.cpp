/*
 * Pays on trigger entry and keeps no latch, so leaving and entering again pays another 100;
 * setting `CanCollid` blocks the payout rather than permitting it.
 */
#include "play/levels/FinishCollision.h"

#include "platform/GameObject.h"
#include "progress/MoneyCounter.h"

namespace bd {

void FinishCollision::OnTriggerEnter(GameObject& other) {
    if (CanCollid || other.tag != "Player") return;
    if (CashPointWindow) CashPointWindow->SetActive(true);
    if (MoneyCounter) MoneyCounter->AddMoney(kPayout);
}

void FinishCollision::Describe(Describer& d) {
    d.Field("MoneyCounter", MoneyCounter);
    d.Field("CashPointWindow", CashPointWindow);
    d.Field("CanCollid", CanCollid);
}

}  // namespace bd
