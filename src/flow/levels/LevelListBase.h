#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "progress/StoreKeys.h"

namespace bd {

class GameObject;
class NoticeWindow;
class PauseMenu;
class Text;

// What the parking and the parkour level lists share: their scene-set fields, the star signs,
// and starting the chosen level. Every array is indexed only within its own length.
class LevelListBase : public Component {
  public:
    std::vector<GameObject*> Locks;
    std::int32_t temp = 0;
    GameObject* currentMenu = nullptr;
    GameObject* nextMenu = nullptr;
    std::vector<GameObject*> star1Level;
    std::vector<GameObject*> star2Level;
    std::vector<GameObject*> star3Level;
    // One per level; its length is the number of levels the list shows.
    std::vector<Text*> bestTime;
    GameObject* selectDialog = nullptr;
    NoticeWindow* lockedNotice = nullptr;  // a locked level's press says what opens it
    GameObject* loading = nullptr;
    bool inGarage = true;
    std::string levelName;
    std::int32_t tempID = 0;
    // The stored keys the list shows: the progress counter that opens levels, and the stars
    // of level i under starKey + i. Level kinds that keep their own results set their own.
    std::string progressKey{keys::kLevelNum};
    std::string starKey{keys::kStar};

    void Describe(Describer& d) override;

  protected:
    explicit LevelListBase(std::string defaultLevelName) : levelName(std::move(defaultLevelName)) {}

    int LevelCount() const { return static_cast<int>(bestTime.size()); }
    void HideLock(std::int64_t index);
    // Star signs of a level from its stored stars; values other than 0 to 3 leave them as set.
    void ShowStars(int level);
    void Accept(std::int32_t id);
    // A press on a locked level: the notice says which level opens it.
    void ExplainLocked(std::int32_t id);
    // What the notice says for the locked level `id` (in range): by default the list's own
    // previous level opens it.
    virtual std::string LockedReason(std::int32_t id) const;
    // Shows the overlay, resumes the pause menu when inside a level, stores the choice under
    // `key`, then loads `sceneFromGarage` or reloads the running level scene.
    void StartChosen(std::string_view key, const std::string& sceneFromGarage);

  private:
    PauseMenu* ContainingPauseMenu() const;
};

}  // namespace bd
