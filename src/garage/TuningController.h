#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// Opens the full-body colour panel of the tuning screen.
class TuningController : public Component {
    BD_COMPONENT(TuningController)
  public:
    GameObject* ColorFullbody = nullptr;

    void ColorFullbodyOpen();
    void Describe(Describer& d) override;
};

}  // namespace bd
