#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace bd {

namespace {

float SmallestExtent(const ColliderDesc& c) {
    switch (c.kind) {
        case ShapeKind::Box:
            return std::min({c.halfExtents.x, c.halfExtents.y, c.halfExtents.z});
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            return c.radius;
        case ShapeKind::CompoundBoxes: {
            float m = 1e9f;
            for (const auto& b : c.boxes)
                m = std::min({m, b.halfExtents.x, b.halfExtents.y, b.halfExtents.z});
            return c.boxes.empty() ? 0.1f : m;
        }
        case ShapeKind::TriangleMesh:
            return 0.f;
    }
    return 0.f;
}

}  // namespace

RigidBody::RigidBody(PhysicsWorld& world, BodyHandle handle, const RigidBodyDesc& desc)
    : world_(world), handle_(handle), user_(desc.user), layer_(std::clamp(desc.layer, 0, 31)) {
    const ColliderDesc& c = desc.collider;
    bool mesh = c.kind == ShapeKind::TriangleMesh;
    mass_ = (mesh || desc.mass <= 0.f) ? 0.f : desc.mass;
    static_ = mass_ == 0.f && !desc.kinematic;
    kinematic_ = desc.kinematic;
    trigger_ = desc.isTrigger;
    // The centre of mass only matters to bodies that move under forces.
    com_ = IsDynamic() ? desc.centreOfMass : glm::vec3(0.f);
    bool shifted = com_ != glm::vec3(0.f);
    btTransform shift(btQuaternion::getIdentity(), ToBt(-com_));

    btCollisionShape* root = nullptr;
    switch (c.kind) {
        case ShapeKind::Box:
            shapes_.push_back(std::make_unique<btBoxShape>(ToBt(c.halfExtents)));
            break;
        case ShapeKind::Sphere:
            shapes_.push_back(std::make_unique<btSphereShape>(c.radius));
            break;
        case ShapeKind::Capsule:
            shapes_.push_back(std::make_unique<btCapsuleShape>(
                c.radius, std::max(0.f, c.height - 2.f * c.radius)));
            break;
        case ShapeKind::TriangleMesh: {
            meshVertices_ = c.vertices;
            meshIndices_.assign(c.indices.begin(), c.indices.end());
            meshIndices_.resize(meshIndices_.size() / 3 * 3);
            if (meshIndices_.empty() || meshVertices_.empty()) {
                // An empty mesh cannot build a tree; stand in a tiny box far away from nothing.
                shapes_.push_back(std::make_unique<btBoxShape>(btVector3(0.01f, 0.01f, 0.01f)));
                break;
            }
            meshData_ = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(meshIndices_.size() / 3), meshIndices_.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(meshVertices_.size()),
                reinterpret_cast<btScalar*>(meshVertices_.data()),
                static_cast<int>(sizeof(glm::vec3)));
            shapes_.push_back(std::make_unique<btBvhTriangleMeshShape>(meshData_.get(), true));
            break;
        }
        case ShapeKind::CompoundBoxes: {
            auto compound = std::make_unique<btCompoundShape>();
            for (const auto& part : c.boxes) {
                shapes_.push_back(std::make_unique<btBoxShape>(ToBt(part.halfExtents)));
                btTransform t(ToBt(part.rotation), ToBt(part.centre - com_));
                compound->addChildShape(t, shapes_.back().get());
            }
            shapes_.push_back(std::move(compound));
            shifted = false;  // the children already carry the offset
            break;
        }
    }
    root = shapes_.back().get();
    if (shifted) {
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(shift, root);
        shapes_.push_back(std::move(compound));
        root = shapes_.back().get();
    }

    btVector3 inertia(0, 0, 0);
    if (mass_ > 0.f && !kinematic_) root->calculateLocalInertia(mass_, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kinematic_ ? 0.f : mass_, nullptr, root, inertia);
    glm::quat q = glm::normalize(desc.rotation);
    info.m_startWorldTransform = btTransform(ToBt(q), ToBt(desc.position + q * com_));
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    info.m_linearDamping = desc.linearDamping;
    info.m_angularDamping = desc.angularDamping;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(static_cast<int>(handle_.id));

    int flags = body_->getCollisionFlags();
    if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    if (kinematic_ || !desc.canSleep) body_->setActivationState(DISABLE_DEACTIVATION);
    if (desc.freezeRotation) body_->setAngularFactor(0.f);
    if (desc.continuousCollision && IsDynamic()) {
        float r = SmallestExtent(c);
        body_->setCcdMotionThreshold(r * 0.5f);
        body_->setCcdSweptSphereRadius(r * 0.4f);
    }
    ResetInterpolation();
}

RigidBody::~RigidBody() = default;

glm::vec3 RigidBody::Position() const {
    const btTransform& t = body_->getWorldTransform();
    return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * com_;
}

glm::quat RigidBody::Rotation() const { return ToGlm(body_->getWorldTransform().getRotation()); }

void RigidBody::SetPosition(const glm::vec3& p) { SetPose(p, Rotation()); }

void RigidBody::SetRotation(const glm::quat& q) { SetPose(Position(), q); }

void RigidBody::SetPose(const glm::vec3& p, const glm::quat& rotation) {
    glm::quat q = glm::normalize(rotation);
    btTransform t(ToBt(q), ToBt(p + q * com_));
    body_->setWorldTransform(t);
    body_->setInterpolationWorldTransform(t);
    if (inWorld_) {
        world_.Native()->updateSingleAabb(body_.get());
        if (!static_) body_->activate(true);
    }
    ResetInterpolation();
}

void RigidBody::MoveKinematic(const glm::vec3& p, const glm::quat& rotation) {
    if (!kinematic_) {
        SetPose(p, rotation);
        return;
    }
    glm::quat q = glm::normalize(rotation);
    body_->setWorldTransform(btTransform(ToBt(q), ToBt(p + q * com_)));
}

glm::vec3 RigidBody::InterpolatedPosition() const {
    if (static_) return Position();
    float a = world_.InterpolationAlpha();
    glm::quat r = InterpolatedRotation();
    glm::vec3 c = glm::mix(prevPos_, ToGlm(body_->getWorldTransform().getOrigin()), a);
    return c - r * com_;
}

glm::quat RigidBody::InterpolatedRotation() const {
    if (static_) return Rotation();
    return glm::slerp(prevRot_, Rotation(), world_.InterpolationAlpha());
}

glm::vec3 RigidBody::Velocity() const { return ToGlm(body_->getLinearVelocity()); }

void RigidBody::SetVelocity(const glm::vec3& v) {
    if (static_) return;
    body_->setLinearVelocity(ToBt(v));
    if (glm::dot(v, v) > 0.f) body_->activate(true);
}

glm::vec3 RigidBody::AngularVelocity() const { return ToGlm(body_->getAngularVelocity()); }

void RigidBody::SetAngularVelocity(const glm::vec3& w) {
    if (static_) return;
    body_->setAngularVelocity(ToBt(w));
    if (glm::dot(w, w) > 0.f) body_->activate(true);
}

glm::vec3 RigidBody::VelocityAtPoint(const glm::vec3& p) const {
    return ToGlm(body_->getVelocityInLocalPoint(ToBt(p) - body_->getCenterOfMassPosition()));
}

glm::vec3 RigidBody::CentreOfMassWorld() const { return ToGlm(body_->getCenterOfMassPosition()); }

void RigidBody::AddForce(const glm::vec3& f) {
    if (!IsDynamic()) return;
    body_->applyCentralForce(ToBt(f));
    body_->activate(true);
}

void RigidBody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& p) {
    if (!IsDynamic()) return;
    body_->applyForce(ToBt(f), ToBt(p) - body_->getCenterOfMassPosition());
    body_->activate(true);
}

void RigidBody::AddTorque(const glm::vec3& t) {
    if (!IsDynamic()) return;
    body_->applyTorque(ToBt(t));
    body_->activate(true);
}

void RigidBody::AddImpulse(const glm::vec3& j) {
    if (!IsDynamic()) return;
    body_->applyCentralImpulse(ToBt(j));
    body_->activate(true);
}

void RigidBody::AddImpulseAtPosition(const glm::vec3& j, const glm::vec3& p) {
    if (!IsDynamic()) return;
    body_->applyImpulse(ToBt(j), ToBt(p) - body_->getCenterOfMassPosition());
    body_->activate(true);
}

void RigidBody::SetFriction(float f) { body_->setFriction(f); }
void RigidBody::SetRestitution(float r) { body_->setRestitution(r); }
void RigidBody::SetDamping(float linear, float angular) { body_->setDamping(linear, angular); }
void RigidBody::SetFreezeRotation(bool freeze) {
    body_->setAngularFactor(freeze ? 0.f : 1.f);
    if (freeze) body_->setAngularVelocity(btVector3(0, 0, 0));
}

void RigidBody::SetLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    if (inWorld_) {
        // Re-adding refilters the body's broadphase pairs.
        world_.RemoveFromWorld(*this);
        world_.AddToWorld(*this);
    }
}

void RigidBody::WakeUp() {
    if (!static_) body_->activate(true);
}

bool RigidBody::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        world_.AddToWorld(*this);
        ResetInterpolation();
    } else {
        world_.RemoveFromWorld(*this);
        world_.DropPairsOf(handle_.id);
    }
}

void RigidBody::SavePreviousPose() {
    const btTransform& t =
        kinematic_ ? body_->getInterpolationWorldTransform() : body_->getWorldTransform();
    prevPos_ = ToGlm(t.getOrigin());
    prevRot_ = ToGlm(t.getRotation());
}

void RigidBody::ResetInterpolation() {
    const btTransform& t = body_->getWorldTransform();
    prevPos_ = ToGlm(t.getOrigin());
    prevRot_ = ToGlm(t.getRotation());
}

}  // namespace bd
