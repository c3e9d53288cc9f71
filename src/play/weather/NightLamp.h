#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/Component.h"

namespace bd {

class LocalLight;
struct Material;

// A lamp that is lit at night (street lights, a car's headlights): its light comes on and its
// glass glows, when the scene's conditions are night; by day both stay as they were made.
class NightLamp : public Component {
    BD_COMPONENT(NightLamp)
  public:
    LocalLight* light = nullptr;
    std::shared_ptr<Material> glass;
    glm::vec3 nightGlow{1.f, 0.95f, 0.8f};

    bool lit() const { return lit_; }

    void Start() override;
    void Describe(Describer& d) override;

  private:
    bool lit_ = false;
};

}  // namespace bd
