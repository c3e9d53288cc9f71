#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

// A parking bay's trigger: counts the cars (tag `playerTag`) inside it, so that the level's
// judge looks closely only while one is there.
class ParkingBay : public Component {
    BD_COMPONENT(ParkingBay)
  public:
    std::string playerTag = "Player";
    int carsInside = 0;

    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
