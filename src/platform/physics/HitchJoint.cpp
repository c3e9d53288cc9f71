/*
 * Keeps a point joint in the physics world in line with the component's public fields. BeforeStep
 * compares those fields with what the joint was made for and remakes it when they differ; Connect
 * runs the same check at once while the component is enabled. OnEnable has to come first, since it
 * fetches the ScenePhysics that the other methods work through.
 */
#include "platform/physics/HitchJoint.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ScenePhysics.h"

namespace bd {

void HitchJoint::Connect(Rigidbody* other) {
    connectedBody = other;
    if (physics_ && IsActiveAndEnabled()) BeforeStep();
}

void HitchJoint::Disconnect() {
    connectedBody = nullptr;
    Break();
}

bool HitchJoint::isConnected() const {
    return physics_ && physics_->HasWorld() && physics_->world().JointExists(joint_);
}

// Forgets the joint even when the world is gone, so a second call finds an invalid handle and does
// nothing.
void HitchJoint::Break() {
    if (physics_ && physics_->HasWorld() && joint_.Valid()) physics_->world().DestroyJoint(joint_);
    joint_ = {};
    madeFor_ = nullptr;
    madeForBody_ = {};
}

void HitchJoint::OnEnable() {
    physics_ = &scene().physics();
    physics_->Track(*this);
}

void HitchJoint::OnDisable() {
    Break();
    if (physics_) physics_->Untrack(*this);
}

void HitchJoint::OnDestroy() {
    Break();
    if (physics_) physics_->Untrack(*this);
}

void HitchJoint::BeforeStep() {
    PhysicsWorld& world = physics_->world();
    // A connected body that was destroyed took the joint with it; its component is gone too.
    if (connectedBody && connectedBody == madeFor_ && !world.Body(madeForBody_)) {
        connectedBody = nullptr;
        joint_ = {};
        madeFor_ = nullptr;
    }
    const bool current = joint_.Valid() && world.JointExists(joint_) &&
                         connectedBody == madeFor_ && enableCollision == madeColliding_;
    if (current) return;
    Break();
    if (!connectedBody) return;
    auto* own = gameObject().GetComponent<Rigidbody>();
    PhysicsBody* a = own ? own->body() : nullptr;
    PhysicsBody* b = connectedBody->body();
    // joint_ stays invalid here, so the next step tries again.
    if (!a || !b) return;
    if (autoConfigureConnectedAnchor) {
        // With unrotated bodies, a at the origin, anchor (0, 0, -2) and b at (0, 0, -5), the
        // connected anchor becomes (0, 0, 3): both anchors start at one world point.
        glm::vec3 hitchPoint = a->Position() + a->Rotation() * anchor;
        connectedAnchor = glm::inverse(b->Rotation()) * (hitchPoint - b->Position());
    }
    joint_ = world.CreatePointJoint(a->Handle(), b->Handle(), anchor, connectedAnchor,
                                    enableCollision);
    madeFor_ = connectedBody;
    madeForBody_ = b->Handle();
    madeColliding_ = enableCollision;
}

void HitchJoint::Describe(Describer& d) {
    d.Field("connectedBody", connectedBody);
    d.Field("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    d.Field("enableCollision", enableCollision);
    d.Property("isConnected", [this] { return Value(isConnected()); });
    d.Op("Disconnect", [this] { Disconnect(); });
}

}  // namespace bd
