#pragma once

#include "platform/Component.h"

namespace bd {

// A transient message or offer: each time its object is shown, it hides itself again after
// `seconds` of game time.
class HideAfterSeconds : public Component {
    BD_COMPONENT(HideAfterSeconds)
  public:
    float seconds = 3.f;

    void OnEnable() override;
    void Describe(Describer& d) override;

  private:
    Routine HideLater();
};

}  // namespace bd
