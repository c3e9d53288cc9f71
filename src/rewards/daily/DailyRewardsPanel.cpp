/*
 * Redraws the whole panel from the service's status on every Update and passes the claim press on
 * to the service. ClaimDaily touches no widget; it keeps the service's answer, and a later Update
 * shows the result. That answer is the only state held between frames, and it picks the wording of
 * the status text.
 */
#include "rewards/daily/DailyRewardsPanel.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/PrizeText.h"

namespace bd {
namespace {

const glm::vec4 kClaimed{0.16f, 0.42f, 0.26f, 1.f};
const glm::vec4 kDue{0.85f, 0.55f, 0.10f, 1.f};
const glm::vec4 kLater{0.16f, 0.19f, 0.25f, 1.f};

template <typename T>
T* At(const std::vector<T*>& list, std::size_t i) {
    // A widget list may be shorter than the prize list; a day without a widget gives null and the
    // caller skips it.
    return i < list.size() ? list[i] : nullptr;
}

}  // namespace

void DailyRewardsPanel::Update() {
    const DailyRewards& daily = engine().services().rewards.daily;
    const DailyRewards::Status s =
        engine().services().rewards.daily.Check(store(), engine().services().clock.Now());
    for (std::size_t i = 0; i < daily.prizes.size(); ++i) {
        // Days count from 1, the lists from 0. With claimedInRow 2 and day 3, entries 0 and 1 show
        // as claimed, entry 2 as next and the rest as later.
        const int day = static_cast<int>(i) + 1;
        const bool claimed = day <= s.claimedInRow;
        const bool next = day == s.day;
        if (Text* t = At(dayPrizes, i)) t->text = PrizeText(daily.prizes[i]);
        if (Text* t = At(dayStates, i))
            t->text = claimed ? "Claimed" : next ? (s.claimable ? "Today" : "Tomorrow") : "";
        // The next day has the due colour even while its text still says Tomorrow.
        if (Image* box = At(dayBoxes, i)) box->color = claimed ? kClaimed : next ? kDue : kLater;
    }
    if (claimButton) {
        claimButton->interactable = s.claimable;
        claimButton->label = s.claimable ? "Claim day " + std::to_string(s.day) : "Claimed today";
    }
    // A refused press keeps its wording through the rest of the wait and is dropped once a prize
    // is due again.
    if (s.claimable) refusedToday_ = false;
    if (statusText)
        statusText->text = s.claimable ? "Day " + std::to_string(s.day) + " is ready for you!"
                           : refusedToday_
                               ? "Already claimed today. Next gift in " + WaitText(s.secondsLeft)
                               : "Next gift in " + WaitText(s.secondsLeft);
}

void DailyRewardsPanel::ClaimDaily() {
    // An accepted press also clears an earlier refusal.
    refusedToday_ =
        !engine().services().rewards.daily.Claim(store(), engine().services().clock.Now());
}

void DailyRewardsPanel::Describe(Describer& d) {
    d.Field("dayBoxes", dayBoxes);
    d.Field("dayPrizes", dayPrizes);
    d.Field("dayStates", dayStates);
    d.Field("claimButton", claimButton);
    d.Field("statusText", statusText);
    d.Op("ClaimDaily", [this] { ClaimDaily(); });
}

}  // namespace bd
