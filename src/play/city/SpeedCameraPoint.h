#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bd {

class MoneyCounter;
class Text;

// One row of the speed-camera family: its class name, the point it watches (1 to 4), the
// stage it stores after a successful pass (1 to 4) and the speed step in its name.
struct SpeedCameraRow {
    const char* name;
    int point;
    int stage;
    int step;
};

inline constexpr int kSpeedCameraSteps = 4;
inline constexpr std::array<SpeedCameraRow, 16> kSpeedCameraFamily{{
    {"SpeedCameraPoint1S80", 1, 1, 80},
    {"SpeedCameraPoint1S120", 1, 2, 120},
    {"SpeedCameraPoint1S190", 1, 3, 190},
    {"SpeedCameraPoint1S250", 1, 4, 250},
    {"SpeedCameraPoint2S80", 2, 1, 80},
    {"SpeedCameraPoint2S120", 2, 2, 120},
    {"SpeedCameraPoint2S190", 2, 3, 190},
    {"SpeedCameraPoint2S250", 2, 4, 250},
    {"SpeedCameraPoint3S80", 3, 1, 80},
    {"SpeedCameraPoint3S120", 3, 2, 120},
    {"SpeedCameraPoint3S190", 3, 3, 190},
    {"SpeedCameraPoint3S250", 3, 4, 250},
    {"SpeedCameraPoint4S80", 4, 1, 80},
    {"SpeedCameraPoint4S120", 4, 2, 120},
    {"SpeedCameraPoint4S190", 4, 3, 190},
    {"SpeedCameraPoint4S250", 4, 4, 250},
}};

// The family's index of point p (1 to 4) and step index k (0 to 3): 80, 120, 190, 250.
constexpr std::size_t SpeedCameraIndex(int point, int stepIndex) {
    return static_cast<std::size_t>((point - 1) * kSpeedCameraSteps + stepIndex);
}

constexpr bool FamilyInOrder() {
    for (std::size_t i = 0; i < kSpeedCameraFamily.size(); ++i) {
        const SpeedCameraRow& c = kSpeedCameraFamily[i];
        if (SpeedCameraIndex(c.point, c.stage - 1) != i) return false;
    }
    return true;
}
static_assert(FamilyInOrder(), "the family runs point by point, each point's steps in order");

// A speed camera: a trigger volume on its object. When the player's car enters it, the camera
// reads the car's speed; strictly faster than `requiredSpeed` pays 500 at once, counts a pass
// for the speed quests and, once the success display has run its 2.2 seconds, stores the
// camera's stage for its point. Slower shows the failure display and changes nothing.
class SpeedCameraPoint : public Component {
  public:
    explicit SpeedCameraPoint(const SpeedCameraRow& row);
    const char* TypeName() const override { return row_->name; }

    static constexpr float kDisplaySeconds = 2.2f;
    static constexpr int kPayout = 500;

    float requiredSpeed;
    GameObject* SpeedRadarSuccess = nullptr;
    GameObject* SpeedRadarFailed = nullptr;
    float timeRemaining = kDisplaySeconds;
    bool timerIsRunning = false;
    bool timerFailedIsRunning = false;
    bool CanCollid = false;
    bd::MoneyCounter* MoneyCounter = nullptr;  // the scene's wallet when left unset
    // Read-outs of the last pass ("127.4 km/h, faster than 120"), written on every pass.
    std::vector<Text*> SpeedTexts;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
    void Describe(Describer& d) override;

  private:
    void StartDisplay(bool& running);
    const SpeedCameraRow* row_;
};

// The sixteen camera classes scripts name: thin entries over the family table.
template <std::size_t I>
class SpeedCameraPointOf final : public SpeedCameraPoint {
  public:
    SpeedCameraPointOf() : SpeedCameraPoint(kSpeedCameraFamily[I]) {}
};
using SpeedCameraPoint1S80 = SpeedCameraPointOf<0>;
using SpeedCameraPoint1S120 = SpeedCameraPointOf<1>;
using SpeedCameraPoint1S190 = SpeedCameraPointOf<2>;
using SpeedCameraPoint1S250 = SpeedCameraPointOf<3>;
using SpeedCameraPoint2S80 = SpeedCameraPointOf<4>;
using SpeedCameraPoint2S120 = SpeedCameraPointOf<5>;
using SpeedCameraPoint2S190 = SpeedCameraPointOf<6>;
using SpeedCameraPoint2S250 = SpeedCameraPointOf<7>;
using SpeedCameraPoint3S80 = SpeedCameraPointOf<8>;
using SpeedCameraPoint3S120 = SpeedCameraPointOf<9>;
using SpeedCameraPoint3S190 = SpeedCameraPointOf<10>;
using SpeedCameraPoint3S250 = SpeedCameraPointOf<11>;
using SpeedCameraPoint4S80 = SpeedCameraPointOf<12>;
using SpeedCameraPoint4S120 = SpeedCameraPointOf<13>;
using SpeedCameraPoint4S190 = SpeedCameraPointOf<14>;
using SpeedCameraPoint4S250 = SpeedCameraPointOf<15>;

// Adds family member `index` (0 to 15, as in kSpeedCameraFamily) to an object.
SpeedCameraPoint* AddSpeedCameraPoint(GameObject& object, std::size_t index);

}  // namespace bd
