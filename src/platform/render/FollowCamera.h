#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace bd {

// Keeps its object behind and above the shown object tagged "Player", looking at it. The
// camera stays `distance` behind the car at any speed; only its swing round behind the car
// as the car turns, and its rise and fall over bumps and jumps, ease after the car. The car's
// heading only is followed, not its pitch or roll. A car that jumps far in one frame (placed
// somewhere else) takes the camera straight along. Without a player the camera stays where it
// is.
class FollowCamera : public Component {
    BD_COMPONENT(FollowCamera)
  public:
    float distance = 6.0f;         // metres behind the car, along the ground
    float height = 2.0f;           // metres above its origin
    float lookHeight = 1.0f;       // the point looked at, above the car's origin
    float smoothing = 4.0f;        // how fast it swings round behind a turning car, per second
    float heightSmoothing = 6.0f;  // how fast it follows the car up and down, per second
    float jumpDistance = 30.0f;    // a car moved farther than this in a frame is followed at once

    void LateUpdate() override;
    void Describe(Describer& d) override;

  private:
    bool placed_ = false;  // the first placement jumps straight to the car
    float yaw_ = 0.0f;     // the heading the camera looks along, radians about +Y from +Z
    float y_ = 0.0f;       // the car height it follows
    glm::vec3 last_{0.0f};
};

}  // namespace bd
