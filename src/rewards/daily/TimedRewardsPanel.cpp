/*
 * Reads the seconds left for each timed prize on every Update and derives the button and the timer
 * text from that one number. ClaimTimed passes a press to the service and changes no widget
 * itself, so its result shows from a later Update.
 */
#include "rewards/daily/TimedRewardsPanel.h"

#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/PrizeText.h"

namespace bd {

void TimedRewardsPanel::Update() {
    TimedRewards& timed = engine().services().rewards.timed;
    // Read once, so all the timers in this pass count from the same moment.
    const EpochSeconds now = engine().services().clock.Now();
    for (std::size_t i = 0; i < timed.rewards.size(); ++i) {
        const EpochSeconds left = timed.SecondsLeft(store(), static_cast<int>(i), now);
        // Each list is checked on its own, so a prize may lack any of its three widgets.
        if (i < prizes.size() && prizes[i]) prizes[i]->text = PrizeText(timed.rewards[i].prize);
        if (i < buttons.size() && buttons[i]) {
            buttons[i]->interactable = left == 0;
            buttons[i]->label = left == 0 ? "Claim" : "Wait";
        }
        if (i < timers.size() && timers[i])
            timers[i]->text = left == 0 ? "Ready!" : "Ready in " + WaitText(left);
    }
}

void TimedRewardsPanel::ClaimTimed(int index) {
    engine().services().rewards.timed.Claim(store(), index, engine().services().clock.Now());
}

void TimedRewardsPanel::Describe(Describer& d) {
    d.Field("prizes", prizes);
    d.Field("buttons", buttons);
    d.Field("timers", timers);
    d.Op("ClaimTimed", [this](int index) { ClaimTimed(index); });
}

}  // namespace bd
