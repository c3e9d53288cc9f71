#pragma once

#include "platform/Component.h"

namespace bd {

class CameraMove;

// Lets a CameraMove turn only while an on-screen control is held: the control calls
// EnableDrag(true) when it is pressed and EnableDrag(false) when it is let go; hidden, it
// lets go. Without a CameraMove (set with the scene, or the one on "Camera-4-Orbit") it
// switches itself off.
class DragCamera : public Component {
    BD_COMPONENT(DragCamera)
  public:
    CameraMove* cm = nullptr;

    void EnableDrag(bool state);

    void Start() override;
    void OnDisable() override;
    void Describe(Describer& d) override;

  private:
    Routine StartUp();
};

}  // namespace bd
