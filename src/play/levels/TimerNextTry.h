#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;
class Text;

// A countdown of game time, run once per scene: `Timer5sec` shows the whole seconds left
// (rounded, halves to even); at zero it hides `Timer5secObj` and shows `TimerText`.
class TimerNextTry : public Component {
    BD_COMPONENT(TimerNextTry)
  public:
    Text* Timer5sec = nullptr;
    GameObject* Timer5secObj = nullptr;
    GameObject* TimerText = nullptr;
    float timeRemaining = 5.f;
    bool timerIsRunning = false;

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
