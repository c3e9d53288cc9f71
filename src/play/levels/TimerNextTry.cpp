/*
 * Counts `timeRemaining` down by game time and swaps two objects when it runs out. The label and
 * the swap never fall in the same update: the one that takes the value to zero or below still
 * writes the label and returns, and the next clears the flag, resets the value to 0 and switches
 * the objects.
 */
#include "play/levels/TimerNextTry.h"

#include <cmath>
#include <cstdint>

#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace bd {

void TimerNextTry::Start() { timerIsRunning = true; }

void TimerNextTry::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        timeRemaining -= static_cast<float>(time().deltaTime);
        // Both 4.5 and 3.5 seconds left show as 4.
        const double shown = RoundHalfEven(timeRemaining);
        // Whole numbers only; "0" rather than "-0" on the last frame, and no cast past int64.
        if (Timer5sec)
            Timer5sec->text = std::fabs(shown) < 1e15
                                  ? std::to_string(static_cast<std::int64_t>(shown) + 0)
                                  : FormatShortest(shown);
        return;
    }
    timerIsRunning = false;
    timeRemaining = 0;
    if (Timer5secObj) Timer5secObj->SetActive(false);
    if (TimerText) TimerText->SetActive(true);
}

void TimerNextTry::Describe(Describer& d) {
    d.Field("Timer5sec", Timer5sec);
    d.Field("Timer5secObj", Timer5secObj);
    d.Field("TimerText", TimerText);
    d.Field("timeRemaining", timeRemaining);
    d.Field("timerIsRunning", timerIsRunning);
}

}  // namespace bd
