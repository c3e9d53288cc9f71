#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/physics/BodyBinding.h"
#include "platform/physics/PhysicsTypes.h"

namespace bd {

class ScenePhysics;

// A flat trigger rectangle on the ground plane, centred on its object and turned with the
// object's heading. Moving bodies whose origin is inside (at any height) raise
// OnTriggerEnter2D / OnTriggerExit2D on both objects.
class TriggerArea2D : public Component, public BodyBinding {
    BD_COMPONENT(TriggerArea2D)
  public:
    glm::vec2 size{2.f, 2.f};  // full extent along the object's local X and Z
    std::uint32_t layerMask = kAllLayers;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(Describer& d) override;

    void BeforeStep() override;
    void AfterSteps() override;

    // The rectangle as it stands now.
    Area2DDesc Area() const;

  private:
    void Remove();

    ScenePhysics* physics_ = nullptr;
    AreaHandle handle_;
};

}  // namespace bd
