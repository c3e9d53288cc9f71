#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;

// Answers a consent window shown in a scene other than the start-up scene (the garage asks on
// every start until the question is answered).
class AdsConsent : public Component {
    BD_COMPONENT(AdsConsent)
  public:
    GameObject* GDPRWindow = nullptr;
    std::string policy;  // web address of the privacy policy, opened from the window

    // The analytics client follows the stored answer in this scene too.
    void Start() override;
    void ConsentYes();
    void ConsentNo();
    void Policy();
    void Describe(Describer& d) override;
};

}  // namespace bd
