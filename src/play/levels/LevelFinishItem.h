#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "progress/StoreKeys.h"

namespace bd {

class GameObject;
class Timer;

// What the two level finishes share: on every new solid contact by the car (tag "Player")
// while `CanCollid` is false, show `SuccessPanel` and record a passed level: the progress
// counter and the passed-level count go up by one, and the level stored under `levelKey`
// gets three stars. The keys are scene settings (an empty key is skipped); with
// `onlyNewest` the progress counter goes up only when the level played is the newest open
// one. With a `timer`, the finish also stops it and keeps the level's best (lowest) time.
class LevelFinishItem : public Component {
  public:
    GameObject* SuccessPanel = nullptr;
    std::int32_t totalLevelLocks = 0;
    bool CanCollid = false;

    std::string levelKey{keys::kLevelID};
    std::string progressKey{keys::kLevelNum};
    std::string passedLevelsKey{keys::kPassedLevels};
    std::string starKey{keys::kStar};
    bool onlyNewest = false;
    Timer* timer = nullptr;
    std::string bestMinutesKey;
    std::string bestSecondsKey;

    // From a control: totalLevelLocks + 1, stored as the progress counter.
    void LevelsLocks();

    void OnCollisionEnter(GameObject& other) override;
    void Describe(Describer& d) override;

  protected:
    // What a finish kind adds after the passed level is recorded.
    virtual void AfterRecord() {}
    void AddToKey(const std::string& key, std::int32_t amount);

  private:
    void RecordPassedLevel();
    void KeepBestTime(const std::string& level);
};

}  // namespace bd
