/*
 * Pays the player's car for touching a cash point and shows a window for a while. The trigger
 * pays, opens the window and starts the countdown; Update runs it down and then hides the window
 * and the cash point.
 */
#include "play/city/CollisionItemCityCash.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/carkit/Spinner.h"
#include "progress/MoneyCounter.h"

namespace bd {
namespace {

constexpr float kCollectedSpin = 900.f;  // degrees per second of a coin just collected

}  // namespace

void CollisionItemCityCash::Start() {
    if (!MoneyCounter) MoneyCounter = scene().FindObjectOfType<bd::MoneyCounter>(true);
}

void CollisionItemCityCash::OnTriggerEnter(GameObject& other) {
    // A set CanCollid blocks the pickup, the reverse of what the name suggests.
    if (CanCollid || other.tag != "Player") return;
    if (CashPointWindow) CashPointWindow->SetActive(true);
    if (MoneyCounter) MoneyCounter->AddMoney(kPayout);
    timerIsRunning = true;
    // The cash point stays visible until the countdown ends, so a faster spin marks it as
    // collected.
    if (CashPoint)
        if (auto* spin = CashPoint->GetComponentInChildren<Spinner>())
            spin->degreesPerSecond = kCollectedSpin;
}

void CollisionItemCityCash::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0.f) {
        timeRemaining -= static_cast<float>(time().deltaTime);
        // The frame that uses up the time still returns here; the hiding below follows on the next
        // Update.
        return;
    }
    if (CashPointWindow) CashPointWindow->SetActive(false);
    timerIsRunning = false;
    if (CashPoint) CashPoint->SetActive(false);
}

void CollisionItemCityCash::Describe(Describer& d) {
    d.Field("MoneyCounter", MoneyCounter);
    d.Field("CashPointWindow", CashPointWindow);
    d.Field("CashPoint", CashPoint);
    d.Field("timeRemaining", timeRemaining);
    d.Field("timerIsRunning", timerIsRunning);
    d.Field("CanCollid", CanCollid);
}

}  // namespace bd
