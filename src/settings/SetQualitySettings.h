#pragma once

#include "platform/Component.h"

namespace bd {

// Three buttons that switch the engine's quality level for this run, with the level's
// expensive changes (its multisampling); nothing is stored.
class SetQualitySettings : public Component {
    BD_COMPONENT(SetQualitySettings)
  public:
    void SetHighQuality();    // level 0
    void SetMediumQuality();  // level 1
    void SetLowQuality();     // level 2
    void Describe(Describer& d) override;
};

}  // namespace bd
