#pragma once

#include "platform/Component.h"

namespace bd {

class MoneyCounter;

// A cash pick-up: a trigger volume on its object. Every entry of the player's car pays 100
// and shows the pay-out window; 2.2 seconds after the first entry the window closes and the
// pick-up (`CashPoint`) is gone until the scene loads again. Meanwhile its coin spins fast.
class CollisionItemCityCash : public Component {
    BD_COMPONENT(CollisionItemCityCash)
  public:
    static constexpr float kDisplaySeconds = 2.2f;
    static constexpr int kPayout = 100;

    bd::MoneyCounter* MoneyCounter = nullptr;  // the scene's wallet when left unset
    GameObject* CashPointWindow = nullptr;
    GameObject* CashPoint = nullptr;
    float timeRemaining = kDisplaySeconds;
    bool timerIsRunning = false;
    bool CanCollid = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
