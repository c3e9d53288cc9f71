#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace bd {

class PlayerVehicle;
struct RoadSpot;

// Puts the player's car back on its wheels: the reset key or button sets it upright, at rest,
// on the nearest road of the scene (the shown objects tagged `roadTag`, on their box
// colliders), at a clear spot along it; a scene without roads takes it back to where the car
// first stood. A car that lies below `lowestY` or on its roof or side for `stuckSeconds` of
// game time is reset by itself. A trailer on the car's hitch comes along, hooked up behind it.
// Nothing happens while the game is paused or the car may not drive (a countdown, a result).
class CarReset : public Component {
    BD_COMPONENT(CarReset)
  public:
    std::string resetKey = "backspace";
    std::string roadTag = "Road";
    float stuckSeconds = 3.f;
    float lowestY = -3.f;          // a car below this has fallen through the world
    GameObject* notice = nullptr;  // shown on each reset (it hides itself)

    void ResetCar();
    float stuckTime() const { return stuckTime_; }

    void Update() override;
    void Describe(Describer& d) override;

  private:
    PlayerVehicle* Car();
    bool Stuck(const PlayerVehicle& car) const;
    // Where the reset puts the car; false when there is nowhere known.
    bool Destination(const PlayerVehicle& car, glm::vec3& position, glm::quat& rotation);
    bool Clear(const RoadSpot& spot, const PlayerVehicle& car);
    void Place(PlayerVehicle& car, const glm::vec3& position, const glm::quat& rotation);

    ObjectRef<PlayerVehicle> car_;
    bool startKnown_ = false;
    glm::vec3 startPosition_{0.f};
    glm::quat startRotation_{1.f, 0.f, 0.f, 0.f};
    float stuckTime_ = 0.f;
};

}  // namespace bd
