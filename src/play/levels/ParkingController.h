#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// Switches the panels around a level's result: the skip buttons give way to the next and
// retry rows, the pause menu opens and closes, and the loading panel shows before the garage.
class ParkingController : public Component {
    BD_COMPONENT(ParkingController)
  public:
    GameObject* SuccessNext = nullptr;
    GameObject* FailedRetry = nullptr;
    GameObject* SkipSuccessBtn = nullptr;
    GameObject* SkipFailedBtn = nullptr;
    GameObject* PauseMenu = nullptr;
    GameObject* LoadingPanel = nullptr;

    void SkipSuccess();
    void SkipFailed();
    void OpenPauseMenu();
    void ClosePauseMenu();
    void LoadingPalentoGarage();
    void Describe(Describer& d) override;
};

}  // namespace bd
