/*
 * Builds the quest screen from the quest table and hands its widgets to a QuestsController, which
 * also receives the garage's money and cup counters. One pass over the table makes the rows, and a
 * second finds each row's widgets by names formed from the quest's stem.
 */
#include <string>

#include "content/MenuLook.h"
#include "content/RewardScreens.h"
#include "platform/Format.h"
#include "platform/ui/Text.h"
#include "rewards/quests/QuestsController.h"
#include "scenes/garage/RewardPanels.h"

namespace bd {

void BuildQuestPanel(Scene& s, const GarageParts& g) {
    auto* quests = s.CreateObject("QuestsController")->AddComponent<QuestsController>();
    quests->moneyCounter = g.money;
    quests->cups = g.cups;

    // The button first, so the panel covers it when open.
    quests->QuestNotification =
        BuildScreen(s, QuestsButtonScreen(), kMenuLook).Object("QuestNotification");
    BuildScreen(s, QuestScreen(), kMenuLook);
    ScreenRows rows;
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        const QuestInfo& q = kQuests[i];
        // The row holds a view, so the joined text is handed to `rows` to keep; a view of the
        // temporary string would dangle once this statement ended.
        const std::string_view reward =
            rows.Keep(FormatGrouped(q.reward) + (q.wallet == QuestWallet::Money ? " $" : " cups"));
        AddQuestRow(rows,
                    {static_cast<int>(i), q.stem, q.title, reward,
                     rows.Keep("QuestsController." + std::string(q.claim)), i == kInstaQuest});
    }
    const BuiltScreen built = BuildScreen(s, rows.Rows(), kMenuLook);
    // Slot i of the controller matches entry i of kQuests. A stem "Abc" leads to "AbcG",
    // "CompletedAbcG", "TAbcG" and "ClaimTAbcG".
    for (std::size_t i = 0; i < kQuestCount; ++i) {
        const std::string stem(kQuests[i].stem);
        QuestsController::QuestWidgets& w = quests->quests[i];
        w.row = built.Object(stem + "G");
        w.completed = built.Object("Completed" + stem + "G");
        w.progress = built.Get<Text>("T" + stem + "G");
        w.claim = built.Object("ClaimT" + stem + "G");
    }
}

}  // namespace bd
