#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// Holds the player car at the start of a level until `release` is shown (the end of a start
// countdown), then lets it drive and rests.
class StartHold : public Component {
    BD_COMPONENT(StartHold)
  public:
    GameObject* release = nullptr;

    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
