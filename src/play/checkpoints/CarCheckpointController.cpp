/*
 * Keeps the record of gate, lap and time that the course advances from outside, while Update runs
 * the clock. IsLose stops the countdown, but the check below it still runs each frame.
 */
#include "play/checkpoints/CarCheckpointController.h"

#include <limits>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"

namespace bd {

void CarCheckpointController::Start() {
    if (!CarController) CarController = ActivePlayerVehicle(scene());
}

void CarCheckpointController::NewLap() {
    if (CurrentLap < std::numeric_limits<int>::max()) ++CurrentLap;
}

void CarCheckpointController::Update() {
    if (!IsLose) AllotedTime -= static_cast<float>(time().deltaTime);
    // Not a number counts as no time left.
    if (!(AllotedTime > 0.f)) {
        log().Write("You Lose");
        IsLose = true;
        // Repeated every frame while the time is up, so control handed back elsewhere is taken
        // away again until AllotedTime is positive.
        if (CarController) CarController->SetCanDrive(false);
    }
}

void CarCheckpointController::AddTime() {
    // Added to what is left, not set: a clock that stopped at -0.01 goes to 29.99.
    AllotedTime += kAddedSeconds;
    IsLose = false;
    if (CarController) CarController->SetCanDrive(true);
}

void CarCheckpointController::Describe(Describer& d) {
    d.Field("CurrentCheckpoint", CurrentCheckpoint);
    d.Field("CurrentLap", CurrentLap);
    d.Field("IsLose", IsLose);
    d.Field("AllotedTime", AllotedTime);
    d.Field("CarController", CarController);
    d.Op("NewCheckpoint", [this](int index) { NewCheckpoint(index); });
    d.Op("NewLap", [this] { NewLap(); });
    d.Op("AddTime", [this] { AddTime(); });
}

}  // namespace bd
