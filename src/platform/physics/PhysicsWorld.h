#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/FixedStepClock.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Vehicle.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btTypedConstraint;
class btVector3;
struct btOverlapFilterCallback;

namespace bd {

struct PhysicsSettings {
    float fixedTimeStep = 1.f / 60.f;
    int maxSubSteps = 5;  // per Simulate call; time beyond that is dropped
    glm::vec3 gravity{0.f, -9.81f, 0.f};
    // A manifold counts as touching when one of its points is at most this far apart (m).
    float contactDistance = 0.01f;
};

// The physics world: a Bullet discrete dynamics world stepped at a fixed rate, its bodies,
// joints, vehicles and 2D trigger areas, contact enter/exit events and ray casts.
// Single-threaded; all calls come from the engine's main thread.
class PhysicsWorld {
  public:
    using ContactCallback = std::function<void(const ContactEvent&)>;

    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Advances by a frame: as many fixed steps as the accumulated time allows (at most
    // maxSubSteps), then delivers the contact events of those steps in order. Returns the
    // number of steps run. Called from a contact callback it does nothing.
    int Simulate(float frameDt);
    // Simulate in two halves, for callers that act between the steps and the events (the
    // scene writes the new poses back to its objects before their contact hooks run).
    int Advance(float frameDt);
    void DeliverEvents();
    // One fixed step, for a caller that keeps its own clock (and then sets the alpha).
    void Step();
    void SetInterpolationAlpha(float alpha);
    // Fraction of a fixed step left over after the last Simulate, 0..1, for interpolation.
    float InterpolationAlpha() const { return alpha_; }
    int LastStepCount() const { return lastSteps_; }
    std::uint64_t StepCount() const { return steps_; }
    float FixedTimeStep() const { return static_cast<float>(clock_.Step()); }
    void SetFixedTimeStep(float dt) { clock_.SetStep(dt); }
    void SetMaxSubSteps(int n) { clock_.SetMaxSteps(n); }

    void SetGravity(const glm::vec3& g);
    glm::vec3 Gravity() const { return settings_.gravity; }

    // Contact events go here, after the steps of a Simulate call. The callback may create
    // and destroy bodies; events of bodies destroyed meanwhile are not delivered.
    void SetContactCallback(ContactCallback cb) { callback_ = std::move(cb); }

    BodyHandle CreateBody(const RigidBodyDesc& desc);
    // Removes the body, its joints and (for a chassis) its vehicle. Its contact pairs are
    // dropped: no exit event follows, and pending events naming it are discarded.
    void DestroyBody(BodyHandle h);
    PhysicsBody* Body(BodyHandle h) const;
    std::size_t BodyCount() const;

    // A ball joint (trailer hitch): pivots in each body's local frame (object origin).
    // An invalid `b` pins `a` to the world at its pivot. The two bodies do not collide with
    // each other unless `collideConnected`.
    JointHandle CreatePointJoint(BodyHandle a, BodyHandle b, const glm::vec3& pivotInA,
                                 const glm::vec3& pivotInB, bool collideConnected = false);
    // A hinge about the local axes given in each body.
    JointHandle CreateHingeJoint(BodyHandle a, BodyHandle b, const glm::vec3& pivotInA,
                                 const glm::vec3& pivotInB, const glm::vec3& axisInA,
                                 const glm::vec3& axisInB);
    void DestroyJoint(JointHandle h);
    bool JointExists(JointHandle h) const { return joints_.count(h.id) != 0; }

    AreaHandle CreateArea2D(const Area2DDesc& desc);
    void DestroyArea2D(AreaHandle h);
    // Moves or resizes an area; its pairs are re-evaluated at the next step.
    void SetArea2D(AreaHandle h, const Area2DDesc& desc);
    const Area2DDesc* Area2D(AreaHandle h) const;

    // Closest hit on the segment from `from` to `to` among bodies whose layer bit is in
    // `layerMask`. Triggers are skipped unless `hitTriggers`.
    std::optional<RayHit> Raycast(const glm::vec3& from, const glm::vec3& to,
                                  std::uint32_t layerMask = kAllLayers,
                                  bool hitTriggers = false) const;

    // The same, skipping `ignore` (a wheel's own chassis) and the bodies riding on it; the
    // wheels cast theirs this way.
    bool CastRay(const glm::vec3& from, const glm::vec3& to, std::uint32_t mask, bool hitTriggers,
                 const PhysicsBody* ignore, RayHit& out) const;

    VehicleHandle CreateVehicle(const VehicleParams& params, const glm::vec3& position,
                                const glm::quat& rotation, void* user = nullptr, int layer = 0);
    void DestroyVehicle(VehicleHandle h);
    Vehicle* GetVehicle(VehicleHandle h) const;
    // The vehicle whose chassis is that body, if any.
    Vehicle* VehicleOfBody(BodyHandle h) const;
    // Scene-wide behaviour switch: sets the preset of every vehicle and of vehicles made
    // later. Unknown numbers give preset 0.
    void SetBehaviourPreset(int index);
    int BehaviourPreset() const { return preset_; }
    // Whether a scene-wide preset was ever set; until then each car keeps its own.
    bool HasBehaviourPreset() const { return presetSet_; }

    // Whether bodies of the two layers collide (default: every pair does).
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    btDiscreteDynamicsWorld* Native() const { return world_.get(); }

  private:
    friend class PhysicsBody;
    friend class Vehicle;
    friend struct LayerFilter;

    struct Joint {
        std::unique_ptr<btTypedConstraint> constraint;
        std::uint32_t a = 0, b = 0;
    };
    struct Area {
        Area2DDesc desc;
    };
    // A touching pair: ids ordered (a < b) except for triggers and areas, where a is the
    // trigger or the area.
    struct Pair {
        std::uint64_t key = 0;
        std::uint32_t a = 0, b = 0;
        bool trigger = false;
        glm::vec3 point{0.f}, normal{0.f};
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Pending {
        ContactKind kind;
        std::uint32_t a, b;  // body ids, or area id in a for 2D kinds
        glm::vec3 point, normal;
    };

    void StepOnce(float dt);
    void UpdateContacts();
    void UpdateAreas();
    void DropPairsOf(std::uint32_t id);
    void Deliver();
    void AddToWorld(PhysicsBody& b);
    void RemoveFromWorld(PhysicsBody& b);
    std::uint32_t NextId() { return ++lastId_; }
    // Makes a constraint from the two bodies (b null: the world) and the pivots in their
    // centre-of-mass frames.
    using MakeConstraint = std::function<std::unique_ptr<btTypedConstraint>(
        btRigidBody& a, btRigidBody* b, const btVector3& pivotA, const btVector3& pivotB)>;
    // Adds the made joint between `a` and `b` (invalid: the world) and wakes both up; nothing
    // when `a` is gone or both are one body.
    JointHandle AddJoint(BodyHandle a, BodyHandle b, const glm::vec3& pivotInA,
                         const glm::vec3& pivotInB, bool collideConnected,
                         const MakeConstraint& make);

    PhysicsSettings settings_;
    FixedStepClock clock_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    // The bodies by id (null where none lives), so that a component's body is found each step
    // without a search; walked in id order, which is deterministic.
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<PhysicsBody*> moving_;  // non-static bodies, creation order
    std::map<std::uint32_t, Joint> joints_;
    std::map<std::uint32_t, Area> areas_;
    std::map<std::uint32_t, std::unique_ptr<Vehicle>> vehicles_;
    std::map<std::uint32_t, std::uint32_t> vehicleOfChassis_;
    std::uint32_t lastId_ = 0;
    std::uint32_t layerMatrix_[kLayerCount];

    std::vector<Pair> contacts_;  // touching pairs after the last step, sorted by key
    std::vector<Pair> scratch_;
    std::vector<std::uint64_t> areaPairs_;  // (area << 32 | body), sorted
    std::vector<std::uint64_t> areaScratch_;
    std::vector<Pending> pending_;
    ContactCallback callback_;
    bool delivering_ = false;
    bool simulating_ = false;

    float alpha_ = 0.f;
    int lastSteps_ = 0;
    std::uint64_t steps_ = 0;
    int preset_ = 0;
    bool presetSet_ = false;
};

}  // namespace bd
