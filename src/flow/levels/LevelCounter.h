#pragma once

#include "platform/Component.h"

namespace bd {

class Text;

// Shows how many parking levels are done, out of twenty.
class LevelCounter : public Component {
    BD_COMPONENT(LevelCounter)
  public:
    Text* CountParkingLevel = nullptr;

    void Awake() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
