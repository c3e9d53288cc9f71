#pragma once

#include "platform/Component.h"

namespace bd {

// Places the chosen car ("CarID") in a driving scene at this object's position and rotation.
class CarSpawner : public Component {
    BD_COMPONENT(CarSpawner)
  public:
    // A car number without a template creates nothing; the engine logs the missing name.
    void Awake() override;
};

}  // namespace bd
