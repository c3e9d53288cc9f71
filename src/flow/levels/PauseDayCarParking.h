#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// The parking level's pause panel buttons (showing the panel does not stop time) and its
// screen-resolution choices.
class PauseDayCarParking : public Component {
    BD_COMPONENT(PauseDayCarParking)
  public:
    GameObject* PauseMenu = nullptr;

    // Starts every parking level at 1280 x 720.
    void Awake() override;
    void ActivatePause();
    void DeActivatePause();
    void Change640480();
    void Change800480();
    void Change1280720();
    void Change19201080();
    void Describe(Describer& d) override;

  private:
    void SetResolution(int width, int height);
};

}  // namespace bd
