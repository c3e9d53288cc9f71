#pragma once

// Plain data of the physics module: handles, collider and body descriptions, contact events,
// ray hits and 2D trigger areas. No Bullet types appear here.
//
// Axes follow the runtime's Transform: +Y up, +Z forward, +X right. Rotations are glm
// quaternions; a positive yaw about +Y turns +Z towards +X (to the right).

#include <compare>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

namespace bd {

// Every layer bit set: a ray or an area with this mask sees bodies of every layer.
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
inline constexpr int kLayerCount = 32;

// Handles are small ids that are never reused within a world; 0 is "none".
struct BodyHandle {
    std::uint32_t id = 0;
    bool Valid() const { return id != 0; }
    auto operator<=>(const BodyHandle&) const = default;
};
struct JointHandle {
    std::uint32_t id = 0;
    bool Valid() const { return id != 0; }
    auto operator<=>(const JointHandle&) const = default;
};
struct AreaHandle {
    std::uint32_t id = 0;
    bool Valid() const { return id != 0; }
    auto operator<=>(const AreaHandle&) const = default;
};
struct VehicleHandle {
    std::uint32_t id = 0;
    bool Valid() const { return id != 0; }
    auto operator<=>(const VehicleHandle&) const = default;
};

enum class ShapeKind { Box, Sphere, Capsule, TriangleMesh, CompoundBoxes };

// One box of a compound collider, placed in the body's local frame.
struct BoxPart {
    glm::vec3 centre{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 halfExtents{0.5f};
};

struct ColliderDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 centre{0.f};        // of the shape, from the object origin in the object's frame
    glm::vec3 halfExtents{0.5f};  // Box
    float radius = 0.5f;          // Sphere, Capsule
    float height = 2.f;           // Capsule: total height along local Y, caps included
    // TriangleMesh (static bodies only): positions and three indices per triangle.
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BoxPart> boxes;  // CompoundBoxes

    static ColliderDesc Box(glm::vec3 half) {
        ColliderDesc d;
        d.kind = ShapeKind::Box;
        d.halfExtents = half;
        return d;
    }
    static ColliderDesc Sphere(float r) {
        ColliderDesc d;
        d.kind = ShapeKind::Sphere;
        d.radius = r;
        return d;
    }
    static ColliderDesc Capsule(float r, float totalHeight) {
        ColliderDesc d;
        d.kind = ShapeKind::Capsule;
        d.radius = r;
        d.height = totalHeight;
        return d;
    }
    static ColliderDesc Mesh(std::vector<glm::vec3> v, std::vector<std::uint32_t> i) {
        ColliderDesc d;
        d.kind = ShapeKind::TriangleMesh;
        d.vertices = std::move(v);
        d.indices = std::move(i);
        return d;
    }
    static ColliderDesc Compound(std::vector<BoxPart> parts) {
        ColliderDesc d;
        d.kind = ShapeKind::CompoundBoxes;
        d.boxes = std::move(parts);
        return d;
    }
};

struct RigidBodyDesc {
    float mass = 1.f;  // 0 makes a static body
    ColliderDesc collider;
    glm::vec3 position{0.f};  // of the object origin (not of the centre of mass)
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 centreOfMass{0.f};  // offset from the object origin, in the object's frame
    // Reports overlaps, takes part in no collision response. A mesh trigger only notices
    // bodies touching its surface.
    bool isTrigger = false;
    bool kinematic = false;       // moved by the caller, pushes dynamic bodies
    bool freezeRotation = false;  // angular factor 0
    float friction = 0.5f;
    float restitution = 0.f;
    float linearDamping = 0.f;
    float angularDamping = 0.05f;
    bool continuousCollision = false;  // swept-sphere CCD against tunnelling when fast
    bool canSleep = true;
    int layer = 0;         // 0..31
    void* user = nullptr;  // opaque owner, reported back in events and ray hits
    // Id of a body this one rides on (a collider carried by a moving object): the two never
    // pair, nor do two bodies riding on the same one, and a wheel ray that skips that body
    // skips this one too. 0 for none.
    std::uint32_t ridesOn = 0;
};

enum class ContactKind {
    CollisionEnter,
    CollisionExit,
    TriggerEnter,
    TriggerExit,
    Trigger2DEnter,
    Trigger2DExit,
};

// One contact change. For triggers, A is the trigger (when only one side is a trigger); for
// 2D areas, A is the area and `areaA` is set. `point`/`normal` are filled for CollisionEnter
// (a contact point in world space, normal pointing from B towards A).
struct ContactEvent {
    ContactKind kind = ContactKind::CollisionEnter;
    void* userA = nullptr;
    void* userB = nullptr;
    BodyHandle bodyA;
    BodyHandle bodyB;
    AreaHandle areaA;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
};

struct RayHit {
    void* user = nullptr;
    BodyHandle body;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
    float fraction = 0.f;  // of the way from `from` to `to`
};

// A flat rectangle on the ground plane (X/Z), tested against the origins of dynamic and
// kinematic bodies. `yaw` (radians) turns the rectangle like an object's yaw about +Y.
struct Area2DDesc {
    glm::vec2 centre{0.f};       // world X, Z
    glm::vec2 halfExtents{1.f};  // along the rectangle's local X and Z
    float yaw = 0.f;
    float minY = -std::numeric_limits<float>::infinity();
    float maxY = std::numeric_limits<float>::infinity();
    std::uint32_t layerMask = kAllLayers;
    void* user = nullptr;
};

}  // namespace bd
