#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class ParkingJudge;

// An obstacle or a parked car of a parking level: a contact by the car tagged `playerTag`
// counts one hit with the level's judge, then the item ignores the car for `quietSeconds`.
class ParkingHitItem : public Component {
    BD_COMPONENT(ParkingHitItem)
  public:
    enum class Kind { Obstacle, ParkedCar };

    Kind kind = Kind::Obstacle;
    ParkingJudge* judge = nullptr;
    std::string playerTag = "Player";
    float quietSeconds = 3.f;

    void OnCollisionEnter(GameObject& other) override;
    void Describe(Describer& d) override;

  private:
    double lastHit_ = 0;
    bool hitBefore_ = false;
};

}  // namespace bd
