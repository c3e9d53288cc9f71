#pragma once

#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/physics/Physics.h"
#include "play/drift/DriftMode.h"

namespace bd {

class GameObject;
class Image;
class Slider;
class Text;

// Turns the sliding reported by the player car's wheels (SkidMarks) into drifts: while a drift
// lasts, points accrue from the car's speed and a multiplier grows by one every
// `driftFactorDelay` seconds; when it ends, points times multiplier go to the lifetime total,
// shown in `totalDriftScoreText` and stored under "TotalScores". The mode adds the tyre-heat
// meter (Power), the delay gauge that must drain before a drift scores (Delay), or both; with
// `roadDetection` only ground tagged `roadTag` scores. The single one of its scene.
class DriftManager : public Component {
    BD_COMPONENT(DriftManager)
  public:
    DriftMode driftMode = DriftMode::Normal;
    float driftScore = 0;
    float totalDriftScore = 0;
    Text* driftScoreText = nullptr;
    Text* totalDriftScoreText = nullptr;
    GameObject* driftScoreMenu = nullptr;
    bool isDrifting = false;
    bool saved = false;
    float speed = 0;  // the kit's speed scale (miles per hour), written by the wheels
    Slider* healthSlider = nullptr;
    Image* healthSliderImage = nullptr;
    float maxHealth = 300;
    GameObject* damageIcon = nullptr;
    Image* delaySliderImage = nullptr;
    bool canDrift = false;
    float driftDelaySpeed = 10;
    bool isDriftingTemp = false;
    float driftTime = 1;
    float driftFactorDelay = 1;
    Text* driftFactorText = nullptr;
    float driftFactor = 1;
    RaycastHit hit;  // the last ground the road probe hit
    bool roadDetection = false;
    std::string roadTag = "Road";
    bool isOnRoad = false;
    GameObject* raycastSpot = nullptr;

    // A wheel slides this frame: the drift goes on and every pending stop is dropped.
    void StartDrfit();
    // A wheel grips this frame: the drift ends `driftTime` from now unless a wheel slides.
    void StopDrift();
    // The road probe: a ray down from `raycastSpot` decides `isOnRoad` when it hits.
    void Raycast();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(Describer& d) override;

  private:
    void ApplyMode();
    void StartRoadProbe();
    void Score(bool healthChange);
    void Bank();
    void HealthColour();
    void HealthStep(int delta);
    void HealthDecrease();
    void DelayGate(bool health);
    void DelayReset();
    void SaveTotal();

    Routine DriftFactor();
    Routine stopDriftNow();
    Routine RayscastUpdate();
    Routine saveScore();

    bool running_ = false;  // Start has run
    DriftMode appliedMode_ = DriftMode::Normal;
    bool modeApplied_ = false;
    bool probeRunning_ = false;
    bool stopRunning_ = false;
    // Due times (game time) of the pending delayed stops, earliest first. Every wheel that
    // grips asks for one each frame; those of one frame fall due together, so they are kept
    // once: all a due stop does is look at `isDriftingTemp`.
    std::deque<double> pendingStops_;
};

}  // namespace bd
