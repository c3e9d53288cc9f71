#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/physics/BodyBinding.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PlacementStamp.h"

namespace bd {

class PhysicsBody;
class Rigidbody;
class ScenePhysics;

// Base of the colliders. A collider on an object with a Rigidbody is part of that body. One
// without a Rigidbody on its object makes its own body: static when no parent above it has a
// Rigidbody (it follows its object if the game moves it), otherwise kinematic, riding on that
// parent's body (it moves with it, never touches it, and reports its own contacts). A trigger
// reports overlaps and takes no part in collisions.
class Collider : public Component, public BodyBinding {
  public:
    bool isTrigger = false;
    glm::vec3 center{0.f};  // of the shape, in the object's frame
    float friction = 0.6f;
    float bounciness = 0.f;
    int layer = 0;

    // The shape in the object's frame, sizes multiplied by `scale` (the object's world scale).
    virtual ColliderDesc Shape(const glm::vec3& scale) const = 0;
    // The Rigidbody on this object, else the nearest one above it; null when none.
    Rigidbody* attachedRigidbody() const;
    // The body this collider is part of (its own or its Rigidbody's), made now if needed.
    PhysicsBody* body();
    // World-space bounds of that body; false when there is none.
    bool WorldBounds(glm::vec3& min, glm::vec3& max);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BeforeStep() override;
    void AfterSteps() override;

  protected:
    void DescribeCollider(Describer& d);

  private:
    bool PartOfRigidbody() const;
    void MakeBody();
    PhysicsBody* OwnBody() const;

    ScenePhysics* physics_ = nullptr;
    BodyHandle handle_;
    Rigidbody* carrier_ = nullptr;  // the parent's Rigidbody this one rides on
    glm::vec3 lastPosition_{0.f};
    glm::quat lastRotation_{1.f, 0.f, 0.f, 0.f};
    PlacementStamp placement_;  // of the object when its world placement was last worked out
};

// World scale of an object: the lengths of its world matrix's axes.
glm::vec3 WorldScaleOf(const GameObject& object);

}  // namespace bd
