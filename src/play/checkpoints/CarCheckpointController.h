#pragma once

#include "platform/Component.h"

namespace bd {

class PlayerVehicle;

// The racing car's progress on a lap course and its time: the gate it must pass next, the laps
// it completed and the seconds left. When the time is up it writes "You Lose" (every frame
// while it stays up), stops the countdown and takes the car's control away; AddTime gives 30
// seconds and the control back, and the countdown runs on.
class CarCheckpointController : public Component {
    BD_COMPONENT(CarCheckpointController)
  public:
    static constexpr float kAddedSeconds = 30.f;

    int CurrentCheckpoint = 0;
    int CurrentLap = 0;
    bool IsLose = false;
    float AllotedTime = 0.f;
    PlayerVehicle* CarController = nullptr;  // the player's car when left unset

    void NewCheckpoint(int Checkpointindex) { CurrentCheckpoint = Checkpointindex; }
    void NewLap();
    void AddTime();

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
