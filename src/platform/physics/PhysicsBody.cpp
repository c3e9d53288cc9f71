/*
 * Wraps one Bullet rigid body and translates between the object's origin, which callers use, and
 * the centre of mass, where Bullet keeps its transform. The constructor settles the body's type
 * first, because the centre of mass, shapes and inertia depend on it. Setters write to Bullet
 * directly, and wake the body where a sleeping one would ignore the change. The pose saved before
 * a step and the current one are blended for drawing, so a teleport has to reset the saved pose.
 */
#include "platform/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace bd {

namespace {

// Gives the size on which the constructor bases its continuous collision settings. A compound is
// judged by its thinnest box, or 0.1 when it has none. A mesh gives 0, which goes unused because a
// mesh body is never dynamic.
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

PhysicsBody::PhysicsBody(PhysicsWorld& world, BodyHandle handle, const RigidBodyDesc& desc)
    : world_(world),
      handle_(handle),
      user_(desc.user),
      layer_(std::clamp(desc.layer, 0, 31)),
      ridesOn_(desc.ridesOn) {
    const ColliderDesc& c = desc.collider;
    bool mesh = c.kind == ShapeKind::TriangleMesh;
    // A mesh gets zero mass whatever the description says, so it ends up static or kinematic.
    mass_ = (mesh || desc.mass <= 0.f) ? 0.f : desc.mass;
    static_ = mass_ == 0.f && !desc.kinematic;
    kinematic_ = desc.kinematic;
    trigger_ = desc.isTrigger;
    // The centre of mass only matters to bodies that move under forces.
    com_ = IsDynamic() ? desc.centreOfMass : glm::vec3(0.f);
    // Bullet reads mesh data in place, so the body keeps its own copy, cut to whole triangles: 8
    // indices become 6. shapeDesc_ then needs only the kind and centre.
    if (mesh) {
        meshVertices_ = c.vertices;
        meshIndices_.assign(c.indices.begin(), c.indices.end());
        meshIndices_.resize(meshIndices_.size() / 3 * 3);
        shapeDesc_.kind = ShapeKind::TriangleMesh;
        shapeDesc_.centre = c.centre;
    } else {
        shapeDesc_ = c;
    }
    btCollisionShape* root = BuildShapes(shapeDesc_);

    btVector3 inertia(0, 0, 0);
    if (mass_ > 0.f && !kinematic_) root->calculateLocalInertia(mass_, inertia);
    // A kinematic body is given to Bullet with zero mass, while mass_ keeps the described value.
    // With no motion state, poses are read from and written to the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(kinematic_ ? 0.f : mass_, nullptr, root, inertia);
    glm::quat q = glm::normalize(desc.rotation);
    // Bullet's transform sits at the centre of mass, so the offset is turned into world space and
    // added to the origin.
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
    // Kinematic bodies must stay awake, or Bullet would stop working out their velocity from their
    // moves.
    if (kinematic_ || !desc.canSleep) body_->setActivationState(DISABLE_DEACTIVATION);
    if (desc.freezeRotation) body_->setAngularFactor(0.f);
    if (desc.continuousCollision && IsDynamic()) {
        // For a box with half extents (1, 0.5, 2), r is 0.5: sweeping starts once a step moves the
        // body more than 0.25, using a sphere of radius 0.2 that fits inside the box.
        float r = SmallestExtent(c);
        body_->setCcdMotionThreshold(r * 0.5f);
        body_->setCcdSweptSphereRadius(r * 0.4f);
    }
    ResetInterpolation();
}

// Shapes are placed relative to the centre of mass. A shape centre of (0, 1, 0) with a centre of
// mass of (0, 0.2, 0) gives an offset of (0, 0.8, 0). Clearing shapes_ frees the shapes in it, so
// a caller whose body still uses them has to move them out first.
btCollisionShape* PhysicsBody::BuildShapes(const ColliderDesc& c) {
    shapes_.clear();
    const glm::vec3 offset = c.centre - com_;
    switch (c.kind) {
        case ShapeKind::Box:
            shapes_.push_back(std::make_unique<btBoxShape>(ToBt(c.halfExtents)));
            break;
        case ShapeKind::Sphere:
            shapes_.push_back(std::make_unique<btSphereShape>(c.radius));
            break;
        case ShapeKind::Capsule:
            // Bullet wants the height without the caps: total height 2 and radius 0.5 give 1. A
            // height below twice the radius is clamped to 0, which leaves a sphere.
            shapes_.push_back(std::make_unique<btCapsuleShape>(
                c.radius, std::max(0.f, c.height - 2.f * c.radius)));
            break;
        case ShapeKind::TriangleMesh:
            if (meshIndices_.empty() || meshVertices_.empty()) {
                // An empty mesh cannot build a tree; a tiny box stands in for it.
                shapes_.push_back(std::make_unique<btBoxShape>(btVector3(0.01f, 0.01f, 0.01f)));
                break;
            }
            if (!meshData_) {
                // The array only points into the two vectors, so they must not change or
                // reallocate while the shape lives. The cast relies on btScalar being float and
                // glm::vec3 being three packed floats.
                meshData_ = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(meshIndices_.size() / 3), meshIndices_.data(),
                    static_cast<int>(3 * sizeof(int)), static_cast<int>(meshVertices_.size()),
                    reinterpret_cast<btScalar*>(meshVertices_.data()),
                    static_cast<int>(sizeof(glm::vec3)));
            }
            shapes_.push_back(std::make_unique<btBvhTriangleMeshShape>(meshData_.get(), true));
            break;
        case ShapeKind::CompoundBoxes: {
            auto compound = std::make_unique<btCompoundShape>();
            for (const auto& part : c.boxes) {
                shapes_.push_back(std::make_unique<btBoxShape>(ToBt(part.halfExtents)));
                btTransform t(ToBt(part.rotation), ToBt(part.centre + offset));
                compound->addChildShape(t, shapes_.back().get());
            }
            shapes_.push_back(std::move(compound));
            return shapes_.back().get();  // the children already carry the offset
        }
    }
    btCollisionShape* root = shapes_.back().get();
    // A simple shape cannot hold an offset itself, so it becomes the only child of a compound,
    // which is then the root.
    if (offset != glm::vec3(0.f)) {
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(offset)), root);
        shapes_.push_back(std::move(compound));
        root = shapes_.back().get();
    }
    return root;
}

// The pose is read before com_ changes, because Position() depends on it. The body leaves the
// world while its shape and mass properties are swapped, and returns only if it was there before.
// Velocities are restored as they were.
void PhysicsBody::SetCentreOfMass(const glm::vec3& offset) {
    if (!IsDynamic() || offset == com_) return;
    const glm::vec3 p = Position(), v = Velocity(), w = AngularVelocity();
    const glm::quat q = Rotation();
    const bool was = inWorld_;
    world_.RemoveFromWorld(*this);
    // The body keeps pointing at the old shapes until it has the new root.
    std::vector<std::unique_ptr<btCollisionShape>> old;
    old.swap(shapes_);
    com_ = offset;
    btCollisionShape* root = BuildShapes(shapeDesc_);
    body_->setCollisionShape(root);
    btVector3 inertia(0, 0, 0);
    root->calculateLocalInertia(mass_, inertia);
    body_->setMassProps(mass_, inertia);
    body_->updateInertiaTensor();
    // Placing the transform at the new centre of mass keeps the object's origin at p.
    btTransform t(ToBt(q), ToBt(p + q * com_));
    body_->setWorldTransform(t);
    body_->setInterpolationWorldTransform(t);
    body_->setLinearVelocity(ToBt(v));
    body_->setAngularVelocity(ToBt(w));
    if (was) world_.AddToWorld(*this);
    ResetInterpolation();
}

// Computed from the current transform, so it is right even straight after a teleport or while the
// body is disabled.
void PhysicsBody::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    btVector3 lo, hi;
    body_->getCollisionShape()->getAabb(body_->getWorldTransform(), lo, hi);
    min = ToGlm(lo);
    max = ToGlm(hi);
}

// Defined here because the header only declares the Bullet types. Members are destroyed in reverse
// order: the body, then its shapes, then the mesh data they point to.
PhysicsBody::~PhysicsBody() = default;

// Undoes the centre of mass offset. Unrotated, with com_ at y -0.3 and Bullet's transform at y 1,
// the origin is at y 1.3.
glm::vec3 PhysicsBody::Position() const {
    const btTransform& t = body_->getWorldTransform();
    return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * com_;
}

glm::quat PhysicsBody::Rotation() const { return ToGlm(body_->getWorldTransform().getRotation()); }

void PhysicsBody::SetPosition(const glm::vec3& p) { SetPose(p, Rotation()); }

void PhysicsBody::SetRotation(const glm::quat& q) { SetPose(Position(), q); }

void PhysicsBody::SetPose(const glm::vec3& p, const glm::quat& rotation) {
    glm::quat q = glm::normalize(rotation);
    btTransform t(ToBt(q), ToBt(p + q * com_));
    body_->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
    // setting both keeps a teleport from counting as motion.
    body_->setInterpolationWorldTransform(t);
    if (inWorld_) {
        // Refreshes the broadphase box now, so queries made before the next step find the body in
        // its new place.
        world_.Native()->updateSingleAabb(body_.get());
        if (!static_) body_->activate(true);
    }
    ResetInterpolation();
}

void PhysicsBody::MoveKinematic(const glm::vec3& p, const glm::quat& rotation) {
    if (!kinematic_) {
        SetPose(p, rotation);
        return;
    }
    glm::quat q = glm::normalize(rotation);
    // The interpolation transform is left at the old pose on purpose: the gap to the target gives
    // the velocity for the next step.
    body_->setWorldTransform(btTransform(ToBt(q), ToBt(p + q * com_)));
}

// Blends the centres of mass, then takes off the offset turned by the blended rotation, so a
// spinning body's origin follows an arc rather than a straight line. With alpha 0.25, a centre
// going from x 0 to x 4 is drawn at x 1.
glm::vec3 PhysicsBody::InterpolatedPosition() const {
    if (static_) return Position();
    float a = world_.InterpolationAlpha();
    glm::quat r = InterpolatedRotation();
    glm::vec3 c = glm::mix(prevPos_, ToGlm(body_->getWorldTransform().getOrigin()), a);
    return c - r * com_;
}

glm::quat PhysicsBody::InterpolatedRotation() const {
    if (static_) return Rotation();
    return glm::slerp(prevRot_, Rotation(), world_.InterpolationAlpha());
}

glm::vec3 PhysicsBody::Velocity() const { return ToGlm(body_->getLinearVelocity()); }

void PhysicsBody::SetVelocity(const glm::vec3& v) {
    if (static_) return;
    body_->setLinearVelocity(ToBt(v));
    // Setting a zero velocity does not wake a sleeping body.
    if (glm::dot(v, v) > 0.f) body_->activate(true);
}

glm::vec3 PhysicsBody::AngularVelocity() const { return ToGlm(body_->getAngularVelocity()); }

void PhysicsBody::SetAngularVelocity(const glm::vec3& w) {
    if (static_) return;
    body_->setAngularVelocity(ToBt(w));
    if (glm::dot(w, w) > 0.f) body_->activate(true);
}

glm::vec3 PhysicsBody::VelocityAtPoint(const glm::vec3& p) const {
    // Bullet expects the point relative to the centre of mass, along world axes; the result
    // includes the part due to spin.
    return ToGlm(body_->getVelocityInLocalPoint(ToBt(p) - body_->getCenterOfMassPosition()));
}

glm::vec3 PhysicsBody::CentreOfMassWorld() const { return ToGlm(body_->getCenterOfMassPosition()); }

void PhysicsBody::AddForce(const glm::vec3& f) {
    if (!IsDynamic()) return;
    body_->applyCentralForce(ToBt(f));
    body_->activate(true);
}

void PhysicsBody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& p) {
    if (!IsDynamic()) return;
    // Off-centre forces also turn the body: 10 N up, applied 2 m along +X from the centre of mass,
    // adds a torque of 20 N m about +Z.
    body_->applyForce(ToBt(f), ToBt(p) - body_->getCenterOfMassPosition());
    body_->activate(true);
}

void PhysicsBody::AddTorque(const glm::vec3& t) {
    if (!IsDynamic()) return;
    body_->applyTorque(ToBt(t));
    body_->activate(true);
}

void PhysicsBody::AddImpulse(const glm::vec3& j) {
    if (!IsDynamic()) return;
    body_->applyCentralImpulse(ToBt(j));
    body_->activate(true);
}

void PhysicsBody::AddImpulseAtPosition(const glm::vec3& j, const glm::vec3& p) {
    if (!IsDynamic()) return;
    body_->applyImpulse(ToBt(j), ToBt(p) - body_->getCenterOfMassPosition());
    body_->activate(true);
}

void PhysicsBody::SetFriction(float f) { body_->setFriction(f); }
void PhysicsBody::SetRestitution(float r) { body_->setRestitution(r); }
void PhysicsBody::SetDamping(float linear, float angular) { body_->setDamping(linear, angular); }
void PhysicsBody::SetFreezeRotation(bool freeze) {
    body_->setAngularFactor(freeze ? 0.f : 1.f);
    // The angular factor only blocks new turning, so spin the body already has must be cleared
    // here.
    if (freeze) body_->setAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsBody::SetLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    if (layer == layer_) return;
    layer_ = layer;
    if (inWorld_) {
        // Re-adding refilters the body's broadphase pairs.
        world_.RemoveFromWorld(*this);
        world_.AddToWorld(*this);
    }
}

void PhysicsBody::WakeUp() {
    if (!static_) body_->activate(true);
}

// True only once Bullet has put the body to sleep, so never for kinematic bodies or those made
// with canSleep off.
bool PhysicsBody::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

void PhysicsBody::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        world_.AddToWorld(*this);
        // The saved pose may be out of date by now; drawing restarts from the current one.
        ResetInterpolation();
    } else {
        world_.RemoveFromWorld(*this);
        world_.DropPairsOf(handle_.id);
    }
}

// For a kinematic body the world transform may already hold the target set by MoveKinematic, so
// the pose it is leaving is read from the interpolation transform.
void PhysicsBody::SavePreviousPose() {
    const btTransform& t =
        kinematic_ ? body_->getInterpolationWorldTransform() : body_->getWorldTransform();
    prevPos_ = ToGlm(t.getOrigin());
    prevRot_ = ToGlm(t.getRotation());
}

void PhysicsBody::ResetInterpolation() {
    const btTransform& t = body_->getWorldTransform();
    prevPos_ = ToGlm(t.getOrigin());
    prevRot_ = ToGlm(t.getRotation());
}

}  // namespace bd
