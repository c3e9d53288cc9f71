/*
 * Ties a physics body to a game object, passing state to the body before a fixed step and back to
 * the object after the steps. BeforeStep makes the body if needed, pushes changed fields, and
 * sends the object's pose to a kinematic body or to one whose object was moved. AfterSteps writes
 * a dynamic body's pose to the object. The applied and synced members record what both sides last
 * agreed on, so code that changes either side must update them too. Plain readers go through
 * Existing, which makes no body, while the setters go through body(), which may.
 */
#include "platform/physics/Rigidbody.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BodySource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"

namespace bd {
namespace {

// The body's shape from the colliders of its object: one collider as it is, several boxes as
// one compound; other mixes use the first collider. No collider gives a small ball.
ColliderDesc ShapeOf(const std::vector<Collider*>& colliders, const glm::vec3& scale) {
    if (colliders.empty()) return ColliderDesc::Sphere(0.05f);
    if (colliders.size() == 1) return colliders[0]->Shape(scale);
    std::vector<BoxPart> boxes;
    for (Collider* c : colliders) {
        ColliderDesc d = c->Shape(scale);
        // One collider that is not a box drops the parts gathered so far and falls back to the
        // first collider.
        if (d.kind != ShapeKind::Box) return colliders[0]->Shape(scale);
        boxes.push_back(BoxPart{d.centre, glm::quat(1.f, 0.f, 0.f, 0.f), d.halfExtents});
    }
    return ColliderDesc::Compound(std::move(boxes));
}

}  // namespace

// The handle is looked up in the world on each call and no pointer is kept, so callers must be
// ready for null.
PhysicsBody* Rigidbody::Existing() const {
    return (physics_ && handle_.Valid()) ? physics_->world().Body(handle_) : nullptr;
}

PhysicsBody* Rigidbody::body() {
    if (!handle_.Valid() && IsActiveAndEnabled()) MakeBody();
    return Existing();
}

void Rigidbody::MakeBody() {
    GameObject& o = gameObject();
    physics_ = &scene().physics();
    PhysicsWorld& world = physics_->world();
    // The first BodySource among the components takes precedence; the colliders are used when
    // there is none or its handle is not valid.
    for (const auto& c : o.components()) {
        if (auto* source = dynamic_cast<BodySource*>(c.get())) {
            handle_ = source->MakeBody(*this, world);
            break;
        }
    }
    if (!handle_.Valid()) {
        std::vector<Collider*> colliders;
        for (const auto& c : o.components())
            if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->IsActiveAndEnabled())
                colliders.push_back(col);
        RigidBodyDesc d;
        d.mass = mass;
        d.collider = ShapeOf(colliders, WorldScaleOf(o));
        d.position = o.WorldPosition();
        d.rotation = o.WorldRotation();
        d.centreOfMass = centreOfMass;
        d.kinematic = isKinematic;
        d.freezeRotation = freezeRotation;
        d.linearDamping = drag;
        d.angularDamping = angularDrag;
        d.layer = layer;
        d.user = &o;
        // Trigger state and surface values come from the first active collider, even when several
        // boxes form the shape.
        if (!colliders.empty()) {
            d.isTrigger = colliders[0]->isTrigger;
            d.friction = colliders[0]->friction;
            d.restitution = colliders[0]->bounciness;
        }
        handle_ = world.CreateBody(d);
    }
    PhysicsBody* b = world.Body(handle_);
    if (!b) return;
    b->SetUser(&o);
    b->SetLayer(layer);
    if (freezeRotation) b->SetFreezeRotation(true);
    appliedFreeze_ = freezeRotation;
    // The offset is read back because a BodySource may have given the body its own. Keeping the
    // old field value would make the next BeforeStep see a difference and overwrite that offset.
    appliedCentre_ = b->CentreOfMassOffset();
    centreOfMass = appliedCentre_;
    appliedLayer_ = layer;
    // A velocity set while there was no body is handed over once, here.
    if (hasPendingVelocity_) b->SetVelocity(pendingVelocity_);
    hasPendingVelocity_ = false;
    // Without this record the first BeforeStep would take the object's present pose for a move and
    // set the body's pose again.
    RememberPose();
}

void Rigidbody::RememberPose() {
    syncedPosition_ = gameObject().transform.position;
    syncedRotation_ = gameObject().transform.rotation;
}

glm::vec3 Rigidbody::velocity() const {
    if (PhysicsBody* b = Existing()) return b->Velocity();
    return hasPendingVelocity_ ? pendingVelocity_ : glm::vec3(0.f);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (PhysicsBody* b = body()) {
        b->SetVelocity(v);
        return;
    }
    pendingVelocity_ = v;
    hasPendingVelocity_ = true;
}

glm::vec3 Rigidbody::angularVelocity() const {
    PhysicsBody* b = Existing();
    return b ? b->AngularVelocity() : glm::vec3(0.f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (PhysicsBody* b = body()) b->SetAngularVelocity(w);
}

void Rigidbody::AddForce(const glm::vec3& force) {
    if (PhysicsBody* b = body()) b->AddForce(force);
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
    if (PhysicsBody* b = body()) b->AddImpulse(impulse);
}

void Rigidbody::SetCentreOfMass(const glm::vec3& offset) {
    centreOfMass = offset;
    if (PhysicsBody* b = body()) {
        b->SetCentreOfMass(offset);
        appliedCentre_ = offset;
    }
}

void Rigidbody::Teleport(const glm::vec3& position, const glm::quat& rotation) {
    GameObject& o = gameObject();
    o.SetWorldPosition(position);
    o.SetWorldRotation(rotation);
    if (PhysicsBody* b = body()) b->SetPose(position, rotation);
    // The new pose is recorded so that the next BeforeStep does not teleport the body a second
    // time.
    RememberPose();
}

void Rigidbody::OnEnable() {
    physics_ = &scene().physics();
    // A body kept through a disable is switched on again. On the first enable there is normally
    // none yet, and BeforeStep makes it.
    if (PhysicsBody* b = Existing()) b->SetEnabled(true);
    physics_->Track(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsBody* b = Existing()) b->SetEnabled(false);
    if (physics_) physics_->Untrack(*this);
}

void Rigidbody::OnDestroy() {
    if (!physics_) return;
    physics_->Untrack(*this);
    if (handle_.Valid()) physics_->world().DestroyBody(handle_);
    // With the handle cleared, Existing returns null and a repeated call destroys nothing.
    handle_ = {};
}

void Rigidbody::BeforeStep() {
    PhysicsBody* b = body();
    if (!b) return;
    if (freezeRotation != appliedFreeze_) {
        b->SetFreezeRotation(freezeRotation);
        appliedFreeze_ = freezeRotation;
    }
    if (centreOfMass != appliedCentre_) {
        b->SetCentreOfMass(centreOfMass);
        appliedCentre_ = centreOfMass;
    }
    if (layer != appliedLayer_) {
        b->SetLayer(layer);
        // The layer is read back so that the field and the applied copy both hold what the body
        // reports, and the comparison above settles.
        appliedLayer_ = b->Layer();
        layer = appliedLayer_;
    }
    GameObject& o = gameObject();
    // A kinematic body gets its object's pose at every step, changed or not. Another body gets it
    // when the local transform differs from the recorded one. The record is compared, not the
    // body's own pose, because an interpolated object can sit away from its body.
    if (b->IsKinematic()) {
        b->MoveKinematic(o.WorldPosition(), o.WorldRotation());
    } else if (o.transform.position != syncedPosition_ || o.transform.rotation != syncedRotation_) {
        b->SetPose(o.WorldPosition(), o.WorldRotation());  // moved by the game: teleport
        RememberPose();
    }
}

void Rigidbody::AfterSteps() {
    PhysicsBody* b = Existing();
    if (!b || !b->IsDynamic()) return;
    GameObject& o = gameObject();
    o.SetWorldPosition(interpolate ? b->InterpolatedPosition() : b->Position());
    o.SetWorldRotation(interpolate ? b->InterpolatedRotation() : b->Rotation());
    RememberPose();
}

void Rigidbody::Describe(Describer& d) {
    d.Field("mass", mass);
    d.Field("freezeRotation", freezeRotation);
    d.Field("isKinematic", isKinematic);
    d.Field("interpolate", interpolate);
    d.Field("drag", drag);
    d.Field("angularDrag", angularDrag);
    d.Field("layer", layer);
    d.Field("centreOfMassX", centreOfMass.x);
    d.Field("centreOfMassY", centreOfMass.y);
    d.Field("centreOfMassZ", centreOfMass.z);
    d.Property("speed", [this] { return Value(static_cast<double>(glm::length(velocity()))); });
    d.Property("isSleeping", [this] {
        PhysicsBody* b = Existing();
        return Value(b && b->IsSleeping());
    });
}

}  // namespace bd
