#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/carkit/BayFootprint.h"
#include "platform/carkit/ParkingHitItem.h"
#include "platform/carkit/ParkingJudgeSettings.h"

namespace bd {

class GameObject;
struct Material;
class ParkingBay;
class PlayerVehicle;
class SoundSource;
class Text;

// The kit's judge of one parking level. It counts the hits its items report, keeps the time
// limit, waits for the car to stand fully inside the bay for the hold time, then judges the
// result once: stars, award, best time and statistics as `settings` name them, the result
// panel shown, the car frozen and the driving controls hidden. A failing hit or the end of
// the time limit shows the failed panel instead. After either, the judge does nothing more.
class ParkingJudge : public Component {
    BD_COMPONENT(ParkingJudge)
  public:
    ParkingJudgeSettings settings;

    // Set with the scene; any may be missing.
    // Its box collider is the bay, its renderer the marker, and a ParkingBay on it (if any)
    // tells when the car is near.
    GameObject* bay = nullptr;
    Text* hitCountText = nullptr;
    Text* holdCountdownText = nullptr;
    Text* timeText = nullptr;
    GameObject* successPanel = nullptr;
    GameObject* failedPanel = nullptr;
    std::vector<GameObject*> stars;  // shown up to the result's number of stars
    Text* awardText = nullptr;
    Text* bestTimeText = nullptr;
    Text* currentTimeText = nullptr;
    Text* failReasonText = nullptr;
    // Hidden at the end; when not set, the object of this name is looked up then.
    GameObject* drivingControls = nullptr;
    std::string drivingControlsName;
    SoundSource* audioSource = nullptr;  // this object's when not set
    // Pays an award into the game's money wallet and says whether it could; when it cannot
    // (or is not set) the award goes to coinsKey.
    std::function<bool(std::int32_t)> payAward;

    // Runtime.
    std::int32_t hitCount = 0;
    std::int32_t minutes = 0;  // of the time left
    float seconds = 0.f;
    bool inBay = false;
    float holdLeft = 0.f;
    bool judged = false;
    bool failed = false;
    std::int32_t resultStars = 0;

    // Called by the level's hit items.
    void CountHit(ParkingHitItem::Kind kind);
    bool stopped() const { return judged || failed; }
    // The bay marker's colour: "white", "green", or "none" without a marker.
    std::string markerColor() const;

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void TickTimeLimit(float dt);
    void WatchBay(float dt);
    void Judge();
    void FailByHit(bool parkedCar);
    void TimeUp();
    void KeepBestTime(const std::string& level);
    void EndDriving();
    void ShowHold();
    void ShowTime();
    void PaintMarker(bool inside);
    void Play(const std::string& clip);
    void AddToKey(const std::string& key, std::int32_t amount);
    std::string LevelText() const;

    BayRect bayRect_;
    ParkingBay* bayTrigger_ = nullptr;  // the bay's own, when it has one
    std::shared_ptr<Material> marker_;
};

}  // namespace bd
