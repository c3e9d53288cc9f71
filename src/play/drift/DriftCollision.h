#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class DriftManager;

// On a car: when the player's car hits something tagged `cornerTag`, the points of the running
// drift are lost (the drift, its multiplier and its panel go on).
class DriftCollision : public Component {
    BD_COMPONENT(DriftCollision)
  public:
    DriftManager* manager = nullptr;
    std::string cornerTag = "Wall";

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
