#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"

namespace bd {

namespace {

PhysicsBody* Owner(const btCollisionObject* o) {
    return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers,
                const PhysicsBody* ignore)
        : ClosestRayResultCallback(from, to),
          layerMask(mask),
          hitTriggers(triggers),
          ignored(ignore ? ignore->Native() : nullptr),
          ignoredBody(ignore) {
        // The default sub-simplex cast misses box faces by decimetres on boxes hundreds of
        // metres wide (level grounds); GJK stays within millimetres.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == ignored) return false;
        PhysicsBody* b = Owner(o);
        if (!b || !b->Enabled()) return false;
        if (ignoredBody && b->RidesWith(*ignoredBody)) return false;
        if (!(layerMask & (1u << b->Layer()))) return false;
        if (!hitTriggers && b->IsTrigger()) return false;
        if (o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            CastAtBox(*o);
            return false;
        }
        return true;
    }

    // Boxes get an exact slab test: the GJK cast still misses thin boxes that are long
    // (a road 260 m by 5 cm) at some points along them. A ray that starts inside misses.
    void CastAtBox(const btCollisionObject& o) const {
        const auto& box = static_cast<const btBoxShape&>(*o.getCollisionShape());
        const btVector3 h = box.getHalfExtentsWithMargin();
        const btTransform inv = o.getWorldTransform().inverse();
        const btVector3 p = inv * m_rayFromWorld;
        const btVector3 d = inv.getBasis() * (m_rayToWorld - m_rayFromWorld);
        btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
        int face = -1;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < SIMD_EPSILON) {
                if (std::fabs(p[i]) > h[i]) return;
                continue;
            }
            btScalar near = (-h[i] - p[i]) / d[i], far = (h[i] - p[i]) / d[i];
            if (near > far) std::swap(near, far);
            if (near > enter) {
                enter = near;
                face = i;
            }
            leave = std::min(leave, far);
        }
        if (face < 0 || enter > leave || enter <= 0 || enter >= 1 || enter >= boxFraction) return;
        btVector3 n(0, 0, 0);
        n[face] = d[face] > 0 ? -1 : 1;
        boxFraction = enter;
        boxObject = &o;
        boxNormal = o.getWorldTransform().getBasis() * n;
    }

    std::uint32_t layerMask;
    bool hitTriggers;
    const btCollisionObject* ignored;
    const PhysicsBody* ignoredBody;
    // The closest box hit of CastAtBox, kept apart from Bullet's own closest hit.
    mutable btScalar boxFraction = 1;
    mutable const btCollisionObject* boxObject = nullptr;
    mutable btVector3 boxNormal{0, 1, 0};
};

}  // namespace

// Broadphase filter: the layer matrix, and no pairs between two bodies that never move under
// forces, except a trigger meeting a kinematic body.
struct LayerFilter : btOverlapFilterCallback {
    explicit LayerFilter(const PhysicsWorld& w) : world(w) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        PhysicsBody* a = Owner(static_cast<const btCollisionObject*>(p0->m_clientObject));
        PhysicsBody* b = Owner(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) {
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
        }
        if (!world.LayersCollide(a->Layer(), b->Layer())) return false;
        if (a->RidesWith(*b)) return false;
        if (!a->IsDynamic() && !b->IsDynamic())
            return (a->IsTrigger() || b->IsTrigger()) && (a->IsKinematic() || b->IsKinematic());
        return true;
    }

    const PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : settings_(settings), clock_(settings.fixedTimeStep, settings.maxSubSteps) {
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), kAllLayers);

    // Bullet's pools hold 4,096 contact manifolds and collision algorithms up front (4.4 MB,
    // every page touched as it links them); a scene of the game meets a few hundred pairs, and
    // past the pools Bullet allocates one by one.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get());
    filter_ = std::make_unique<LayerFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(settings_.gravity));
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& [id, j] : joints_) world_->removeConstraint(j.constraint.get());
    joints_.clear();
    vehicles_.clear();
    vehicleOfChassis_.clear();
    for (auto& b : bodies_)
        if (b) RemoveFromWorld(*b);
    bodies_.clear();
    world_.reset();
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    settings_.gravity = g;
    world_->setGravity(ToBt(g));
    for (PhysicsBody* b : moving_) {
        if (b->IsDynamic()) {
            b->Native()->setGravity(ToBt(g));
            b->WakeUp();
        }
    }
}

int PhysicsWorld::Simulate(float frameDt) {
    if (simulating_ || delivering_) return 0;
    int n = Advance(frameDt);
    DeliverEvents();
    return n;
}

int PhysicsWorld::Advance(float frameDt) {
    if (simulating_ || delivering_) return 0;
    simulating_ = true;
    const int n = clock_.Advance(frameDt);
    for (int i = 0; i < n; ++i) StepOnce(FixedTimeStep());
    alpha_ = clock_.Alpha();
    lastSteps_ = n;
    simulating_ = false;
    return n;
}

void PhysicsWorld::Step() {
    if (simulating_ || delivering_) return;
    simulating_ = true;
    StepOnce(FixedTimeStep());
    simulating_ = false;
}

void PhysicsWorld::SetInterpolationAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

void PhysicsWorld::DeliverEvents() { Deliver(); }

void PhysicsWorld::StepOnce(float dt) {
    for (PhysicsBody* b : moving_)
        if (b->inWorld_) b->SavePreviousPose();
    for (auto& [id, v] : vehicles_) v->Step(dt);
    world_->stepSimulation(dt, 0, dt);
    ++steps_;
    UpdateContacts();
    UpdateAreas();
}

void PhysicsWorld::UpdateContacts() {
    scratch_.clear();
    const float eps = settings_.contactDistance;
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        int best = -1;
        float bestDistance = eps;
        for (int j = 0; j < points; ++j) {
            float d = m->getContactPoint(j).getDistance();
            if (d <= bestDistance) {
                bestDistance = d;
                best = j;
            }
        }
        if (best < 0) continue;
        PhysicsBody* ra = Owner(m->getBody0());
        PhysicsBody* rb = Owner(m->getBody1());
        if (!ra || !rb || ra == rb) continue;
        const btManifoldPoint& pt = m->getContactPoint(best);
        Pair p;
        p.trigger = ra->IsTrigger() || rb->IsTrigger();
        // Bullet's normal points from body 1 towards body 0.
        glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);
        bool swap;
        if (p.trigger && ra->IsTrigger() != rb->IsTrigger())
            swap = rb->IsTrigger();
        else
            swap = rb->Handle().id < ra->Handle().id;
        if (swap) {
            std::swap(ra, rb);
            normal = -normal;
        }
        p.a = ra->Handle().id;
        p.b = rb->Handle().id;
        p.key = PairKey(p.a, p.b);
        p.point = ToGlm(pt.getPositionWorldOnB());
        p.normal = normal;
        scratch_.push_back(p);
    }
    std::sort(scratch_.begin(), scratch_.end());
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   scratch_.end());

    // Differences with the previous step, in key order.
    auto oldIt = contacts_.begin();
    auto newIt = scratch_.begin();
    while (oldIt != contacts_.end() || newIt != scratch_.end()) {
        if (newIt == scratch_.end() || (oldIt != contacts_.end() && oldIt->key < newIt->key)) {
            pending_.push_back(
                {oldIt->trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, oldIt->a,
                 oldIt->b, glm::vec3(0.f), glm::vec3(0.f)});
            ++oldIt;
        } else if (oldIt == contacts_.end() || newIt->key < oldIt->key) {
            pending_.push_back(
                {newIt->trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter, newIt->a,
                 newIt->b, newIt->point, newIt->normal});
            ++newIt;
        } else {
            ++oldIt;
            ++newIt;
        }
    }
    contacts_.swap(scratch_);
}

void PhysicsWorld::UpdateAreas() {
    areaScratch_.clear();
    for (const auto& [aid, area] : areas_) {
        const Area2DDesc& d = area.desc;
        const float c = std::cos(d.yaw), s = std::sin(d.yaw);
        for (PhysicsBody* b : moving_) {
            if (!b->inWorld_ || b->IsTrigger()) continue;
            if (!(d.layerMask & (1u << b->Layer()))) continue;
            glm::vec3 p = b->Position();
            if (p.y < d.minY || p.y > d.maxY) continue;
            float dx = p.x - d.centre.x, dz = p.z - d.centre.y;
            // Into the rectangle's axes: local X = (cos, -sin), local Z = (sin, cos) in (x, z).
            float lx = dx * c - dz * s;
            float lz = dx * s + dz * c;
            if (std::fabs(lx) <= d.halfExtents.x && std::fabs(lz) <= d.halfExtents.y)
                areaScratch_.push_back(PairKey(aid, b->Handle().id));
        }
    }
    std::sort(areaScratch_.begin(), areaScratch_.end());
    auto oldIt = areaPairs_.begin();
    auto newIt = areaScratch_.begin();
    while (oldIt != areaPairs_.end() || newIt != areaScratch_.end()) {
        if (newIt == areaScratch_.end() || (oldIt != areaPairs_.end() && *oldIt < *newIt)) {
            pending_.push_back(
                {ContactKind::Trigger2DExit, static_cast<std::uint32_t>(*oldIt >> 32),
                 static_cast<std::uint32_t>(*oldIt), glm::vec3(0.f), glm::vec3(0.f)});
            ++oldIt;
        } else if (oldIt == areaPairs_.end() || *newIt < *oldIt) {
            pending_.push_back(
                {ContactKind::Trigger2DEnter, static_cast<std::uint32_t>(*newIt >> 32),
                 static_cast<std::uint32_t>(*newIt), glm::vec3(0.f), glm::vec3(0.f)});
            ++newIt;
        } else {
            ++oldIt;
            ++newIt;
        }
    }
    areaPairs_.swap(areaScratch_);
}

void PhysicsWorld::DropPairsOf(std::uint32_t id) {
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [id](const Pair& p) { return p.a == id || p.b == id; }),
                    contacts_.end());
    areaPairs_.erase(std::remove_if(areaPairs_.begin(), areaPairs_.end(),
                                    [id](std::uint64_t k) {
                                        return static_cast<std::uint32_t>(k >> 32) == id ||
                                               static_cast<std::uint32_t>(k) == id;
                                    }),
                     areaPairs_.end());
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [id](const Pending& p) { return p.a == id || p.b == id; }),
                   pending_.end());
}

void PhysicsWorld::Deliver() {
    if (pending_.empty()) return;
    if (!callback_ || delivering_) {
        if (!callback_) pending_.clear();
        return;
    }
    delivering_ = true;
    std::vector<Pending> queue;
    queue.swap(pending_);
    for (const Pending& p : queue) {
        ContactEvent e;
        e.kind = p.kind;
        PhysicsBody* b = Body(BodyHandle{p.b});
        if (!b || !b->Enabled()) continue;  // destroyed or disabled by an earlier callback
        e.userB = b->User();
        e.bodyB = b->Handle();
        if (p.kind == ContactKind::Trigger2DEnter || p.kind == ContactKind::Trigger2DExit) {
            auto it = areas_.find(p.a);
            if (it == areas_.end()) continue;
            e.userA = it->second.desc.user;
            e.areaA = AreaHandle{p.a};
        } else {
            PhysicsBody* a = Body(BodyHandle{p.a});
            if (!a || !a->Enabled()) continue;
            e.userA = a->User();
            e.bodyA = a->Handle();
            e.point = p.point;
            e.normal = p.normal;
        }
        callback_(e);
    }
    delivering_ = false;
    // Events raised while delivering (none today: steps do not run inside callbacks) wait
    // for the next frame.
}

void PhysicsWorld::AddToWorld(PhysicsBody& b) {
    if (b.inWorld_) return;
    world_->addRigidBody(b.Native());
    b.inWorld_ = true;
    if (b.IsDynamic()) b.Native()->setGravity(ToBt(settings_.gravity));
}

void PhysicsWorld::RemoveFromWorld(PhysicsBody& b) {
    if (!b.inWorld_) return;
    world_->removeRigidBody(b.Native());
    b.inWorld_ = false;
}

BodyHandle PhysicsWorld::CreateBody(const RigidBodyDesc& desc) {
    BodyHandle h{NextId()};
    auto body = std::make_unique<PhysicsBody>(*this, h, desc);
    PhysicsBody* raw = body.get();
    if (bodies_.size() <= h.id) bodies_.resize(h.id + 1);
    bodies_[h.id] = std::move(body);
    if (!raw->IsStatic()) moving_.push_back(raw);
    AddToWorld(*raw);
    return h;
}

void PhysicsWorld::DestroyBody(BodyHandle h) {
    PhysicsBody* raw = Body(h);
    if (!raw) return;
    auto v = vehicleOfChassis_.find(h.id);
    if (v != vehicleOfChassis_.end()) {
        DestroyVehicle(VehicleHandle{v->second});  // comes back here for the chassis
        return;
    }
    for (auto j = joints_.begin(); j != joints_.end();) {
        if (j->second.a == h.id || j->second.b == h.id) {
            world_->removeConstraint(j->second.constraint.get());
            j = joints_.erase(j);
        } else {
            ++j;
        }
    }
    RemoveFromWorld(*raw);
    moving_.erase(std::remove(moving_.begin(), moving_.end(), raw), moving_.end());
    DropPairsOf(h.id);
    bodies_[h.id].reset();
}

PhysicsBody* PhysicsWorld::Body(BodyHandle h) const {
    return h.id < bodies_.size() ? bodies_[h.id].get() : nullptr;
}

std::size_t PhysicsWorld::BodyCount() const {
    return static_cast<std::size_t>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return b != nullptr; }));
}

JointHandle PhysicsWorld::CreatePointJoint(BodyHandle a, BodyHandle b, const glm::vec3& pivotInA,
                                           const glm::vec3& pivotInB, bool collideConnected) {
    return AddJoint(a, b, pivotInA, pivotInB, collideConnected,
                    [](btRigidBody& ra, btRigidBody* rb, const btVector3& pa,
                       const btVector3& pb) -> std::unique_ptr<btTypedConstraint> {
                        if (rb) return std::make_unique<btPoint2PointConstraint>(ra, *rb, pa, pb);
                        return std::make_unique<btPoint2PointConstraint>(ra, pa);
                    });
}

JointHandle PhysicsWorld::CreateHingeJoint(BodyHandle a, BodyHandle b, const glm::vec3& pivotInA,
                                           const glm::vec3& pivotInB, const glm::vec3& axisInA,
                                           const glm::vec3& axisInB) {
    return AddJoint(a, b, pivotInA, pivotInB, false,
                    [&](btRigidBody& ra, btRigidBody* rb, const btVector3& pa,
                        const btVector3& pb) -> std::unique_ptr<btTypedConstraint> {
                        btVector3 axA = ToBt(glm::normalize(axisInA));
                        if (!rb) return std::make_unique<btHingeConstraint>(ra, pa, axA);
                        btVector3 axB = ToBt(glm::normalize(axisInB));
                        return std::make_unique<btHingeConstraint>(ra, *rb, pa, pb, axA, axB);
                    });
}

JointHandle PhysicsWorld::AddJoint(BodyHandle a, BodyHandle b, const glm::vec3& pivotInA,
                                   const glm::vec3& pivotInB, bool collideConnected,
                                   const MakeConstraint& make) {
    PhysicsBody* ra = Body(a);
    PhysicsBody* rb = Body(b);
    if (!ra || ra == rb) return {};
    // Bullet's pivots are relative to each body's centre of mass, ours to its object origin.
    btVector3 pa = ToBt(pivotInA - ra->CentreOfMassOffset());
    btVector3 pb = rb ? ToBt(pivotInB - rb->CentreOfMassOffset()) : btVector3(0, 0, 0);
    std::unique_ptr<btTypedConstraint> c = make(*ra->Native(), rb ? rb->Native() : nullptr, pa, pb);
    world_->addConstraint(c.get(), !collideConnected);
    JointHandle h{NextId()};
    joints_[h.id] = Joint{std::move(c), a.id, rb ? b.id : 0};
    ra->WakeUp();
    if (rb) rb->WakeUp();
    return h;
}

void PhysicsWorld::DestroyJoint(JointHandle h) {
    auto it = joints_.find(h.id);
    if (it == joints_.end()) return;
    world_->removeConstraint(it->second.constraint.get());
    if (PhysicsBody* a = Body(BodyHandle{it->second.a})) a->WakeUp();
    if (PhysicsBody* b = Body(BodyHandle{it->second.b})) b->WakeUp();
    joints_.erase(it);
}

AreaHandle PhysicsWorld::CreateArea2D(const Area2DDesc& desc) {
    AreaHandle h{NextId()};
    areas_[h.id] = Area{desc};
    return h;
}

void PhysicsWorld::DestroyArea2D(AreaHandle h) {
    if (areas_.erase(h.id)) DropPairsOf(h.id);
}

void PhysicsWorld::SetArea2D(AreaHandle h, const Area2DDesc& desc) {
    auto it = areas_.find(h.id);
    if (it != areas_.end()) it->second.desc = desc;
}

const Area2DDesc* PhysicsWorld::Area2D(AreaHandle h) const {
    auto it = areas_.find(h.id);
    return it == areas_.end() ? nullptr : &it->second.desc;
}

bool PhysicsWorld::CastRay(const glm::vec3& from, const glm::vec3& to, std::uint32_t mask,
                           bool hitTriggers, const PhysicsBody* ignore, RayHit& out) const {
    btVector3 f = ToBt(from), t = ToBt(to);
    RayCallback cb(f, t, mask, hitTriggers, ignore);
    world_->rayTest(f, t, cb);
    if (cb.boxObject && (!cb.hasHit() || cb.boxFraction < cb.m_closestHitFraction)) {
        cb.m_collisionObject = cb.boxObject;
        cb.m_closestHitFraction = cb.boxFraction;
        cb.m_hitPointWorld = f.lerp(t, cb.boxFraction);
        cb.m_hitNormalWorld = cb.boxNormal;
    }
    if (!cb.m_collisionObject) return false;
    PhysicsBody* b = Owner(cb.m_collisionObject);
    out.user = b ? b->User() : nullptr;
    out.body = b ? b->Handle() : BodyHandle{};
    out.point = ToGlm(cb.m_hitPointWorld);
    glm::vec3 n = ToGlm(cb.m_hitNormalWorld);
    float len = glm::length(n);
    out.normal = len > 0.f ? n / len : glm::vec3(0, 1, 0);
    out.fraction = cb.m_closestHitFraction;
    out.distance = cb.m_closestHitFraction * glm::length(to - from);
    return true;
}

std::optional<RayHit> PhysicsWorld::Raycast(const glm::vec3& from, const glm::vec3& to,
                                            std::uint32_t layerMask, bool hitTriggers) const {
    RayHit hit;
    if (from == to || !CastRay(from, to, layerMask, hitTriggers, nullptr, hit)) return std::nullopt;
    return hit;
}

VehicleHandle PhysicsWorld::CreateVehicle(const VehicleParams& params, const glm::vec3& position,
                                          const glm::quat& rotation, void* user, int layer) {
    VehicleHandle h{NextId()};
    auto v = std::make_unique<Vehicle>(*this, h, params, position, rotation, user, layer);
    v->SetBehaviourPreset(preset_);
    vehicleOfChassis_[v->Chassis().id] = h.id;
    vehicles_.emplace(h.id, std::move(v));
    return h;
}

void PhysicsWorld::DestroyVehicle(VehicleHandle h) {
    auto it = vehicles_.find(h.id);
    if (it == vehicles_.end()) return;
    BodyHandle chassis = it->second->Chassis();
    vehicleOfChassis_.erase(chassis.id);
    vehicles_.erase(it);
    DestroyBody(chassis);
}

Vehicle* PhysicsWorld::GetVehicle(VehicleHandle h) const {
    auto it = vehicles_.find(h.id);
    return it == vehicles_.end() ? nullptr : it->second.get();
}

Vehicle* PhysicsWorld::VehicleOfBody(BodyHandle h) const {
    auto it = vehicleOfChassis_.find(h.id);
    return it == vehicleOfChassis_.end() ? nullptr : GetVehicle(VehicleHandle{it->second});
}

void PhysicsWorld::SetBehaviourPreset(int index) {
    preset_ = GetBehaviourPreset(index).index;
    presetSet_ = true;
    for (auto& [id, v] : vehicles_) v->SetBehaviourPreset(preset_);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    if (collide) {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    } else {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return (layerMatrix_[a] >> b) & 1u;
}

}  // namespace bd
