#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// The level loading screen's offer panel and its close button.
class LoadingScreenCounters : public Component {
    BD_COMPONENT(LoadingScreenCounters)
  public:
    GameObject* Offer2000 = nullptr;

    void CloseOffer2000();
    void Describe(Describer& d) override;
};

}  // namespace bd
