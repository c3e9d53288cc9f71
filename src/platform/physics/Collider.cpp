/*
 * Gives a collider whose own object has no Rigidbody a massless body, and keeps that body in line
 * with the object. Enabling only starts tracking; the body is made at the first step or when first
 * asked for, whichever comes earlier. With a Rigidbody further up the parents it is moved before
 * each step, otherwise it is re-posed after the steps if its object moved.
 */
#include "platform/physics/Collider.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ScenePhysics.h"

namespace bd {

// Takes the lengths of the matrix columns, so signs are lost: a scale of -2 comes out as 2.
glm::vec3 WorldScaleOf(const GameObject& object) {
    glm::mat4 m = object.WorldMatrix();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
            glm::length(glm::vec3(m[2]))};
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

bool Collider::PartOfRigidbody() const { return gameObject().GetComponent<Rigidbody>() != nullptr; }

PhysicsBody* Collider::OwnBody() const {
    return (physics_ && handle_.Valid()) ? physics_->world().Body(handle_) : nullptr;
}

PhysicsBody* Collider::body() {
    if (PartOfRigidbody()) return gameObject().GetComponent<Rigidbody>()->body();
    // Made on demand so that bounds can be read before the first step; a disabled collider that
    // has no body yet yields null.
    if (!handle_.Valid() && IsActiveAndEnabled()) MakeBody();
    return OwnBody();
}

bool Collider::WorldBounds(glm::vec3& min, glm::vec3& max) {
    PhysicsBody* b = body();
    if (!b) return false;
    b->WorldBounds(min, max);
    return true;
}

void Collider::MakeBody() {
    GameObject& o = gameObject();
    physics_ = &scene().physics();
    RigidBodyDesc d;
    d.mass = 0.f;
    d.collider = Shape(WorldScaleOf(o));
    d.position = o.WorldPosition();
    d.rotation = o.WorldRotation();
    d.isTrigger = isTrigger;
    d.friction = friction;
    d.restitution = bounciness;
    d.layer = layer;
    d.user = &o;
    carrier_ = nullptr;
    // The search starts at the parent because body() and BeforeStep() keep a collider with a
    // Rigidbody on its own object from getting here.
    if (GameObject* p = o.parent()) {
        for (const GameObject* up = p; up && !carrier_; up = up->parent())
            carrier_ = up->GetComponent<Rigidbody>();
    }
    if (carrier_) {
        PhysicsBody* carrierBody = carrier_->body();
        d.kinematic = true;
        d.ridesOn = carrierBody ? carrierBody->Handle().id : 0;
    }
    handle_ = physics_->world().CreateBody(d);
    lastPosition_ = d.position;
    lastRotation_ = d.rotation;
    placement_ = {};  // the next look compares against the placement the body was made at
}

void Collider::OnEnable() {
    physics_ = &scene().physics();
    if (PhysicsBody* b = OwnBody()) b->SetEnabled(true);
    physics_->Track(*this);
}

void Collider::OnDisable() {
    // The body is switched off but kept, so OnEnable() can switch the same one back on.
    if (PhysicsBody* b = OwnBody()) b->SetEnabled(false);
    if (physics_) physics_->Untrack(*this);
}

void Collider::OnDestroy() {
    // A null physics_ means the collider was never enabled and never made a body, so there is
    // nothing to release.
    if (!physics_) return;
    physics_->Untrack(*this);
    if (handle_.Valid()) physics_->world().DestroyBody(handle_);
    handle_ = {};
}

void Collider::BeforeStep() {
    if (!handle_.Valid()) {
        if (PartOfRigidbody()) {
            physics_->Untrack(*this);  // the Rigidbody makes and moves the body
            return;
        }
        MakeBody();
    }
    if (carrier_) {
        if (PhysicsBody* b = OwnBody())
            b->MoveKinematic(gameObject().WorldPosition(), gameObject().WorldRotation());
    }
}

void Collider::AfterSteps() {
    // A carried body already got its pose in BeforeStep().
    if (carrier_) return;
    const GameObject& o = gameObject();
    // Most static bodies never move: their placements, and their parents', are as last seen.
    if (!placement_.Changed(o)) return;
    PhysicsBody* b = OwnBody();
    if (!b) return;
    glm::vec3 p = o.WorldPosition();
    glm::quat q = o.WorldRotation();
    // A changed placement can leave the world pose as it was, for example when parent and child
    // move by opposite amounts; the body is then left alone.
    if (p != lastPosition_ || q != lastRotation_) {
        b->SetPose(p, q);
        lastPosition_ = p;
        lastRotation_ = q;
    }
}

void Collider::DescribeCollider(Describer& d) {
    d.Field("isTrigger", isTrigger);
    d.Field("friction", friction);
    d.Field("bounciness", bounciness);
    d.Field("layer", layer);
    d.Field("centerX", center.x);
    d.Field("centerY", center.y);
    d.Field("centerZ", center.z);
    d.Property("attachedRigidbody",
               [this] { return Value(static_cast<Component*>(attachedRigidbody())); });
}

}  // namespace bd
