#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

class btRigidBody;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace bd {

class PhysicsWorld;

// A body of a PhysicsWorld. Created and destroyed only through the world; callers keep the
// BodyHandle and look the body up with PhysicsWorld::Body when they need it.
//
// Positions and rotations are those of the object origin; the centre of mass may sit at an
// offset from it (RigidBodyDesc::centreOfMass).
class PhysicsBody {
  public:
    PhysicsBody(PhysicsWorld& world, BodyHandle handle, const RigidBodyDesc& desc);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    BodyHandle Handle() const { return handle_; }
    void* User() const { return user_; }
    void SetUser(void* user) { user_ = user; }
    int Layer() const { return layer_; }
    bool IsStatic() const { return static_; }
    bool IsKinematic() const { return kinematic_; }
    bool IsDynamic() const { return !static_ && !kinematic_; }
    bool IsTrigger() const { return trigger_; }
    float Mass() const { return mass_; }
    glm::vec3 CentreOfMassOffset() const { return com_; }
    // Moves the centre of mass of a dynamic body (offset from the object origin, in its frame);
    // the object origin stays where it is. Other bodies ignore it.
    void SetCentreOfMass(const glm::vec3& offset);
    std::uint32_t RidesOn() const { return ridesOn_; }
    // Whether the two are one moving object (see RigidBodyDesc::ridesOn).
    bool RidesWith(const PhysicsBody& other) const {
        return (ridesOn_ && (ridesOn_ == other.handle_.id || ridesOn_ == other.ridesOn_)) ||
               (other.ridesOn_ && other.ridesOn_ == handle_.id);
    }
    // World-space bounding box of the collider.
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Teleport: places the body without sweeping; interpolation restarts from here.
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetPose(const glm::vec3& p, const glm::quat& q);
    // Kinematic bodies: the target pose for the next step; the body moves there with the
    // velocity that takes, pushing dynamic bodies on its way.
    void MoveKinematic(const glm::vec3& p, const glm::quat& q);

    // Pose between the last two fixed steps, at the world's interpolation alpha.
    glm::vec3 InterpolatedPosition() const;
    glm::quat InterpolatedRotation() const;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);
    glm::vec3 VelocityAtPoint(const glm::vec3& worldPoint) const;
    glm::vec3 CentreOfMassWorld() const;

    // Force through the centre of mass for the next fixed step (N).
    void AddForce(const glm::vec3& force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint);
    void AddTorque(const glm::vec3& torque);
    // Immediate change of momentum (N s).
    void AddImpulse(const glm::vec3& impulse);
    void AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint);

    void SetFriction(float f);
    void SetRestitution(float r);
    void SetDamping(float linear, float angular);
    void SetFreezeRotation(bool freeze);
    void SetLayer(int layer);
    void WakeUp();
    bool IsSleeping() const;

    // A disabled body leaves the simulation (no contacts, not hit by rays) and keeps its
    // state; its contact pairs are dropped without exit events.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    btRigidBody* Native() const { return body_.get(); }

  private:
    friend class PhysicsWorld;
    void SavePreviousPose();
    void ResetInterpolation();
    // Builds the collision shapes of `c` around the current centre of mass into shapes_ and
    // returns the root shape.
    btCollisionShape* BuildShapes(const ColliderDesc& c);

    PhysicsWorld& world_;
    BodyHandle handle_;
    void* user_ = nullptr;
    int layer_ = 0;
    bool static_ = false;
    bool kinematic_ = false;
    bool trigger_ = false;
    bool enabled_ = true;
    bool inWorld_ = false;
    float mass_ = 0.f;
    glm::vec3 com_{0.f};
    std::uint32_t ridesOn_ = 0;
    ColliderDesc shapeDesc_;  // kept to rebuild moving shapes; meshes keep their data below
    glm::vec3 prevPos_{0.f};  // centre-of-mass transform before the last step
    glm::quat prevRot_{1.f, 0.f, 0.f, 0.f};

    std::vector<glm::vec3> meshVertices_;
    std::vector<int> meshIndices_;
    std::unique_ptr<btTriangleIndexVertexArray> meshData_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;  // children first, root last
    std::unique_ptr<btRigidBody> body_;
};

}  // namespace bd
