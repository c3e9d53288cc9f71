#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace bd {

class GameObject;

// The start-up scene's loader: loads "Garage" in the background and lets it replace this scene
// as soon as it is ready. Also answers the consent window of this scene.
class Preloader : public Component {
    BD_COMPONENT(Preloader)
  public:
    GameObject* GDPRWindow = nullptr;

    void Start() override;
    void ConsentYes();
    void ConsentNo();
    void Describe(Describer& d) override;

  private:
    Routine Loading();
};

}  // namespace bd
