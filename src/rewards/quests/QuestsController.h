#pragma once

#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "rewards/quests/QuestTable.h"

namespace bd {

class GameObject;
class MoneyCounter;
class T_Cups;
class Text;

// The quest panel: sixteen one-time rewards, fifteen for progress counters that other parts of
// the game keep and one for opening the game's social page. Progress and claims live in the
// store; the controller only copies the claimed flags when its scene starts.
class QuestsController : public Component {
    BD_COMPONENT(QuestsController)
  public:
    // The four widgets of one quest, named after its stem (see QuestInfo).
    struct QuestWidgets {
        GameObject* row = nullptr;
        GameObject* completed = nullptr;
        Text* progress = nullptr;
        GameObject* claim = nullptr;
    };

    GameObject* QuestNotification = nullptr;
    std::array<QuestWidgets, kQuestCount> quests{};  // in the order of kQuests
    MoneyCounter* moneyCounter = nullptr;
    T_Cups* cups = nullptr;

    void Start() override;
    void Update() override;

    // The claim of quest `index` of kQuests. It checks neither the threshold nor the flag: the
    // panel offers its button only when the quest is ready, and hides it with the completion
    // group at once.
    void Claim(std::size_t index);
    void GoTOInsta();
    void CheckInsta();

    // The claimed flag of quest `index` as read when the scene started.
    std::int32_t ClaimedAtStart(std::size_t index) const { return claimedAtStart_[index]; }

    void Describe(Describer& d) override;

  private:
    void ShowProgress(std::size_t index);
    // Shows the badge while some quest offers its claim button and is not claimed yet.
    void ShowBadgeIfOffered();

    std::array<std::int32_t, kQuestCount> claimedAtStart_{};
};

}  // namespace bd
