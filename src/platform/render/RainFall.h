#pragma once

#include "platform/Component.h"
#include "platform/render/RainCurtain.h"

namespace bd {

// Rain falling round every camera of the scene while it is shown; moved on with game time.
class RainFall : public Component {
    BD_COMPONENT(RainFall)
  public:
    RainCurtain rain;

    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
