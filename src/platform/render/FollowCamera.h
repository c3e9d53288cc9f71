#pragma once

#include "platform/Component.h"

namespace bd {

// Keeps its object behind and above the shown object tagged "Player", looking at it, easing
// after it as it moves and turns. The car's heading only is followed, not its pitch or roll.
// Without a player the camera stays where it is.
class FollowCamera : public Component {
    BD_COMPONENT(FollowCamera)
  public:
    float distance = 6.5f;    // metres behind the car
    float height = 2.6f;      // metres above its origin
    float lookHeight = 1.0f;  // the point looked at, above the car's origin
    float smoothing = 6.0f;   // how fast it catches up, per second; 0 = no easing

    void LateUpdate() override;
    void Describe(Describer& d) override;

  private:
    bool placed_ = false;  // the first placement jumps straight to the car
};

}  // namespace bd
