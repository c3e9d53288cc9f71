#pragma once

#include "platform/physics/PhysicsTypes.h"

namespace bd {

class PhysicsWorld;
class Rigidbody;

// A component that makes the body of the Rigidbody on its object in place of the colliders
// (a car's controller makes a raycast vehicle whose chassis is that body).
class BodySource {
  public:
    virtual ~BodySource() = default;
    virtual BodyHandle MakeBody(Rigidbody& rigidbody, PhysicsWorld& world) = 0;
};

}  // namespace bd
