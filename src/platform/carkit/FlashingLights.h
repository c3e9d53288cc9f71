#pragma once

#include <vector>

#include "platform/Component.h"

namespace bd {

// The kit's flashing lights (a trailer's hazard lamps): while on, the lamp objects show and
// hide in turn every `interval` seconds; while off they stay hidden.
class FlashingLights : public Component {
    BD_COMPONENT(FlashingLights)
  public:
    std::vector<GameObject*> lamps;
    float interval = 0.5f;

    void SetOn(bool on);
    bool isOn() const { return on_; }

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void ShowLamps(bool shown);

    bool on_ = false;
    bool lit_ = false;
    double elapsed_ = 0;
};

}  // namespace bd
