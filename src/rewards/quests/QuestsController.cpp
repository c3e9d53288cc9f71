/*
 * Offers quest rewards from stored counters, pays claims and raises the notification badge. Start
 * copies the claimed flags and sets up the panel; Update then refreshes the car texts and offers
 * only the quests marked everyFrame. Rows are hidden by the copied flags, while the badge reads
 * the live ones, so a claim stops counting for the badge at once but its row is hidden only from
 * the next Start.
 */
#include "rewards/quests/QuestsController.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"
#include "progress/T_Cups.h"

namespace bd {
namespace {

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void QuestsController::Start() {
    // Has to come first, because ShowProgress decides from these copies which rows to hide.
    for (std::size_t i = 0; i < kQuestCount; ++i)
        claimedAtStart_[i] = store().ReadInt(kQuests[i].stem);

    const QuestWidgets& insta = quests[kInstaQuest];
    // A page opened earlier but not claimed still has its opened flag, so the claim is offered
    // again.
    if (store().ReadInt(keys::kInsta) == keys::kInstaOpened) Show(insta.claim, true);
    if (claimedAtStart_[kInstaQuest] == keys::kClaimed) Show(insta.row, false);

    for (std::size_t i = 0; i < kQuestCount; ++i)
        if (!kQuests[i].counter.empty()) ShowProgress(i);
    ShowBadgeIfOffered();
}

void QuestsController::Update() {
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        if (!IsCarQuest(kQuests[i])) continue;
        const std::int32_t cars = store().ReadInt(kQuests[i].counter);
        if (Text* t = quests[i].progress) t->text = std::to_string(cars) + kQuests[i].suffix;
    }
    // Covers the 3-car and 8-car quests. The 5-car quest gets a fresh text above, but its claim
    // waits for the next Start.
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        if (!kQuests[i].everyFrame || store().ReadInt(kQuests[i].counter) < kQuests[i].ready)
            continue;
        Show(quests[i].claim, true);
        if (claimedAtStart_[i] == keys::kClaimed) Show(quests[i].row, false);
    }
    ShowBadgeIfOffered();
}

void QuestsController::ShowProgress(std::size_t index) {
    const QuestInfo& q = kQuests[index];
    const QuestWidgets& w = quests[index];
    if (w.progress) w.progress->text = std::to_string(store().ReadInt(q.counter)) + q.suffix;
    if (store().ReadInt(q.counter) >= q.ready) Show(w.claim, true);
    if (claimedAtStart_[index] == keys::kClaimed) Show(w.row, false);
}

void QuestsController::ShowBadgeIfOffered() {
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        GameObject* claim = quests[i].claim;
        // Claim hides the completion group and leaves the button's own active switch alone, so the
        // live flag is needed to leave claimed quests out.
        if (claim && claim->activeSelf() && store().ReadInt(kQuests[i].stem) != keys::kClaimed) {
            Show(QuestNotification, true);
            return;
        }
    }
}

void QuestsController::Claim(std::size_t index) {
    const QuestInfo& q = kQuests[index];
    // Written before the badge is worked out again below, or this quest would still count as
    // offered.
    store().WriteInt(q.stem, keys::kClaimed);
    Show(quests[index].completed, false);
    if (q.wallet == QuestWallet::Money) {
        if (moneyCounter) moneyCounter->AddMoney(q.reward);
    } else if (cups) {
        cups->ChangeCups(q.reward);
    }
    // ShowBadgeIfOffered can only switch the badge on, so it goes off first and comes back if
    // another quest is waiting.
    Show(QuestNotification, false);
    ShowBadgeIfOffered();
}

// Records the visit without offering the claim; CheckInsta or the next Start does that when it
// finds the opened flag.
void QuestsController::GoTOInsta() {
    store().WriteInt(keys::kInsta, keys::kInstaOpened);
    engine().services().links.Open(engine().services().config.instaUrl);
}

void QuestsController::CheckInsta() {
    // Neither an unopened page nor a claimed quest gets past this test.
    if (store().ReadInt(keys::kInsta) != keys::kInstaOpened) return;
    Show(QuestNotification, true);
    Show(quests[kInstaQuest].claim, true);
}

void QuestsController::Describe(Describer& d) {
    d.Field("QuestNotification", QuestNotification);
    d.Field("MoneyCounter", moneyCounter);
    d.Field("T_Cups", cups);
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        const std::string stem(kQuests[i].stem);
        QuestWidgets& w = quests[i];
        d.Field(stem + "G", w.row);
        d.Field("Completed" + stem + "G", w.completed);
        d.Field("T" + stem + "G", w.progress);
        d.Field("ClaimT" + stem + "G", w.claim);
        // Reports the flag as copied at Start, so a claim made since does not show here.
        d.Property(stem,
                   [this, i] { return Value(static_cast<std::int64_t>(claimedAtStart_[i])); });
        // The index is captured by value, so each operation keeps its own quest after the loop
        // ends.
        d.Op(kQuests[i].claim, [this, i] { Claim(i); });
    }
    d.Op("GoTOInsta", [this] { GoTOInsta(); });
    d.Op("CheckInsta", [this] { CheckInsta(); });
}

}  // namespace bd
