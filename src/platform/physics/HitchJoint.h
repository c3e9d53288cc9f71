#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/physics/BodyBinding.h"
#include "platform/physics/PhysicsTypes.h"

namespace bd {

class Rigidbody;
class ScenePhysics;

// A ball joint from the Rigidbody on this object to `connectedBody` (a trailer on a tow
// hitch): the two anchors are held together and the bodies swing freely about them. With
// `autoConfigureConnectedAnchor` the connected anchor is taken where the anchor is when the
// joint is made, so hooking up does not jerk the trailer. Changing `connectedBody` or
// `enableCollision` remakes the joint at the next step; none unhooks.
class HitchJoint : public Component, public BodyBinding {
    BD_COMPONENT(HitchJoint)
  public:
    Rigidbody* connectedBody = nullptr;
    glm::vec3 anchor{0.f};           // in this object's frame
    glm::vec3 connectedAnchor{0.f};  // in the connected object's frame
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;  // whether the two bodies still collide with each other

    void Connect(Rigidbody* other);
    void Disconnect();
    bool isConnected() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(Describer& d) override;

    void BeforeStep() override;

  private:
    void Break();

    ScenePhysics* physics_ = nullptr;
    JointHandle joint_;
    Rigidbody* madeFor_ = nullptr;  // the connected body the joint was made for
    BodyHandle madeForBody_;
    bool madeColliding_ = false;
};

}  // namespace bd
