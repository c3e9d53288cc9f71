#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/MeshData.h"

namespace bd {

// The drawn parts of one car, built under its root object.
struct CarVisual {
    GameObject* body = nullptr;   // tagged "kuzov": painted parts, body-colour material
    GameObject* glass = nullptr;  // "CarGlassMesh"
    // "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"; each holds "Tyre" and "Rim_0".."Rim_4".
    std::array<GameObject*, 4> wheels{};
    float wheelRadius = 0;
    // Wheel centres relative to the car root, in the order of `wheels` (left is -X).
    std::array<glm::vec3, 4> wheelCentres{};
};

inline constexpr int kCarRimVariants = 5;
// Rim size levels 0..6; level 3 is the cars' own size.
inline constexpr int kRimSizeLevels = 7;

// How much a rim at a size level is larger across than at the car's own size (level 3 = 1).
float RimScaleForSize(int level);
// The tyre drawn around the rims at a size level (levels outside 0..6 take the nearest).
std::shared_ptr<const MeshData> TyreMeshForSize(int level);
// The rim of a variant (0..4), as every car's wheels draw it before the car's own scale.
std::shared_ptr<const MeshData> RimMesh(int variant);

// Builds the look of car `carIndex` (0..15; another index builds car 0) under `car`: the body
// shape and colours of that car, glass, four wheels with their rim variants (Rim_<index % 5>
// shown), brake calipers, head and brake lights. The glass renderer's materials are
// [glass, body colour, caliper, rim], the same Material objects the other parts draw with,
// so changing one of them repaints every part that uses it. The wheel objects carry no
// rotation of their own: the car's physics may set their poses; the left wheels' meshes are
// turned inside them.
CarVisual AddCarVisuals(Scene& scene, GameObject& car, int carIndex);

}  // namespace bd
