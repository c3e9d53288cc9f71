#pragma once

#include "platform/Component.h"

namespace bd {

class CameraSwitcher;

// A trigger volume that forces a view: while the car tagged "Player" is inside, the camera
// switcher shows camera `cameraIndex` and is locked, and `checkPoints` show; the first entry
// removes `helpArrow`. Leaving returns to camera 0 and unlocks the switcher.
class TrailerCamera : public Component {
    BD_COMPONENT(TrailerCamera)
  public:
    CameraSwitcher* manager = nullptr;
    int cameraIndex = 0;
    GameObject* helpArrow = nullptr;
    GameObject* checkPoints = nullptr;

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
