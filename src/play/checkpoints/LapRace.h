#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/Component.h"

namespace bd {

class CarCheckpointController;
class CheckpointList;
class MoneyCounter;
class Text;

// The city's lap race around its course: what the player sees of it. The race begins when the
// car passes the start gate (gate 0); from then on the course's timer counts down and the race
// row shows the lap, the gate expected next and the time left, and that gate's marker shines.
// A won race pays `prize` and shows WinPanel; a lost one shows LosePanel, where the player buys
// 30 more seconds (AddTime) or gives up. StartRace puts the car before the start gate.
class LapRace : public Component {
    BD_COMPONENT(LapRace)
  public:
    CheckpointList* course = nullptr;
    CarCheckpointController* timer = nullptr;  // on an object of its own, shown while racing
    float seconds = 120.f;                     // the time a race allots
    int prize = 1000;
    bd::MoneyCounter* MoneyCounter = nullptr;  // the scene's wallet when left unset
    GameObject* RaceRow = nullptr;
    Text* LapText = nullptr;
    Text* GateText = nullptr;
    Text* TimeText = nullptr;
    GameObject* WinPanel = nullptr;
    GameObject* LosePanel = nullptr;
    std::vector<GameObject*> gateMarkers;   // by gate, shown for the gate expected next
    GameObject* DrivingControls = nullptr;  // hidden while the car may not drive
    glm::vec3 startPosition{0.f};
    glm::quat startRotation{1.f, 0.f, 0.f, 0.f};

    bool racing() const;
    // The laps the race announces: MaxLaps + 1 rounds from the start gate.
    int Laps() const;

    void StartRace();
    void QuitRace();
    void AddTime();
    void CloseWin();

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void EndRace();
    void ShowProgress();
    void ShowControls(bool shown);
    bool lost_ = false;
    bool hidControls_ = false;
};

}  // namespace bd
