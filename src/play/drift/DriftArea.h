#pragma once

#include "platform/Component.h"
#include "play/drift/DriftMode.h"

namespace bd {

class DriftManager;

// A place with its own drift rules: when its level group is shown, the scene's manager runs
// `driftMode`, with road detection as set here.
class DriftArea : public Component {
    BD_COMPONENT(DriftArea)
  public:
    DriftManager* manager = nullptr;
    DriftMode driftMode = DriftMode::Power;
    bool roadDetection = true;

    void Awake() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
