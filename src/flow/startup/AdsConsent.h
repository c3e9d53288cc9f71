#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// Answers a consent window shown in a scene other than the start-up scene.
class AdsConsent : public Component {
    BD_COMPONENT(AdsConsent)
  public:
    GameObject* GDPRWindow = nullptr;

    void ConsentYes();
    void ConsentNo();
    void Describe(Describer& d) override;
};

}  // namespace bd
