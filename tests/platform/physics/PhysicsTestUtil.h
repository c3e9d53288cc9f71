/*
 * Builds static grounds with their top at y = 0 and steps a world for a given time, so physics
 * tests can share the same setup.
 */
#pragma once

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace bd::test {

// A flat static triangle-mesh ground, top at y = 0, `half` metres each way, `cells` squares
// per side.
inline BodyHandle AddMeshGround(PhysicsWorld& w, float half = 300.f, int cells = 30,
                                void* user = nullptr, int layer = 0) {
    std::vector<glm::vec3> v;
    std::vector<std::uint32_t> idx;
    const float step = 2.f * half / cells;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) v.emplace_back(-half + x * step, 0.f, -half + z * step);
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Each row holds cells + 1 vertices. With 30 cells, x = 2 and z = 1 give corners 33,
            // 34, 64 and 65. The index order i0, i2, i1 makes the triangles face up.
            std::uint32_t i0 = z * (cells + 1) + x, i1 = i0 + 1, i2 = i0 + cells + 1, i3 = i2 + 1;
            idx.insert(idx.end(), {i0, i2, i1, i1, i2, i3});
        }
    }
    RigidBodyDesc d;
    d.mass = 0.f;
    d.collider = ColliderDesc::Mesh(std::move(v), std::move(idx));
    d.friction = 0.8f;
    d.user = user;
    d.layer = layer;
    return w.CreateBody(d);
}

// A static box ground, top at y = 0.
inline BodyHandle AddBoxGround(PhysicsWorld& w, float half = 200.f, void* user = nullptr) {
    RigidBodyDesc d;
    d.mass = 0.f;
    d.collider = ColliderDesc::Box({half, 1.f, half});
    // The box is 1 m high each way from its centre, so a centre at -1 puts the top at 0.
    d.position = {0.f, -1.f, 0.f};
    d.friction = 0.8f;
    d.user = user;
    return w.CreateBody(d);
}

inline void Run(PhysicsWorld& w, float seconds, float dt = 1.f / 60.f) {
    // Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame when the
    // division lands just below a whole number.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) w.Simulate(dt);
}

}  // namespace bd::test
