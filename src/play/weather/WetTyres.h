#pragma once

#include "platform/CachedComponent.h"
#include "platform/Component.h"

namespace bd {

class VehicleController;

// Keeps the tyres of the car on its object at the grip the scene's weather gives the roads
// (the scene's weather is read once; the car's vehicle is looked at every frame, so one made
// again keeps it).
class WetTyres : public Component {
    BD_COMPONENT(WetTyres)
  public:
    float grip = 1.f;  // of a dry road's, from the scene's weather at the start

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    CachedComponent<VehicleController> controller_;
};

}  // namespace bd
