#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/physics/BodyBinding.h"
#include "platform/physics/PhysicsTypes.h"

namespace bd {

class PhysicsBody;
class ScenePhysics;

// Puts its object under the physics: a body made from the colliders on the same object (or by
// a BodySource there, such as a car's controller), moved by forces and contacts. The body
// drives the object's transform; a transform changed by the game teleports the body. A
// kinematic body follows its object instead and pushes what it meets.
//
// The body is made at the first physics step after the component is shown (so a template can
// set the fields and the engine can place the object first), or when an operation needs it.
// Fields other than freezeRotation, centreOfMass and layer are read when the body is made.
class Rigidbody : public Component, public BodyBinding {
    BD_COMPONENT(Rigidbody)
  public:
    float mass = 1.f;
    glm::vec3 centreOfMass{0.f};  // from the object origin, in the object's frame
    bool freezeRotation = false;
    bool isKinematic = false;
    bool interpolate = false;  // draw between the last two fixed steps
    float drag = 0.f;
    float angularDrag = 0.05f;
    int layer = 0;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);
    void AddForce(const glm::vec3& force);
    void AddImpulse(const glm::vec3& impulse);
    // Moves the centre of mass at once (the field alone takes effect at the next step).
    void SetCentreOfMass(const glm::vec3& offset);
    // Places the object and its body at once (world pose); velocities are kept.
    void Teleport(const glm::vec3& position, const glm::quat& rotation);
    // The body, made now if the component is live and it is not there yet; null otherwise.
    PhysicsBody* body();
    BodyHandle handle() const { return handle_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(Describer& d) override;

    void BeforeStep() override;
    void AfterSteps() override;

  private:
    void MakeBody();
    PhysicsBody* Existing() const;
    void RememberPose();

    ScenePhysics* physics_ = nullptr;
    BodyHandle handle_;
    glm::vec3 pendingVelocity_{0.f};
    bool hasPendingVelocity_ = false;
    // The object's local pose as last written or pushed: a difference means the game moved it.
    glm::vec3 syncedPosition_{0.f};
    glm::quat syncedRotation_{1.f, 0.f, 0.f, 0.f};
    bool appliedFreeze_ = false;
    glm::vec3 appliedCentre_{0.f};
    int appliedLayer_ = 0;
};

}  // namespace bd
