#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace bd {

// The game's car and wheel meshes, built from data. Axes: +Y up, +Z forward (a car's nose).
// Bodies are symmetric about x = 0; the wheel's outer face is towards +X, so a wheel on the -X
// side is turned 180 degrees about Y (not mirrored: a mirroring model matrix would flip the
// winding).

// Rim geometries. Each produces a distinct set of triangles (see the tests).
enum class RimStyle : int {
    FiveSpoke = 0,   // five wide straight spokes
    MultiSpoke = 1,  // `spokes` thin spokes (default 10)
    SplitSpoke = 2,  // `spokes` V-shaped pairs (default 5 pairs)
    Turbine = 3,     // `spokes` swept vanes (default 12)
    Dish = 4,        // a solid concave disc with a ring of bolts
};
constexpr int kRimStyleCount = 5;
const char* RimStyleName(RimStyle style);

struct WheelParams {
    float radius = 0.34f;     // outer tyre radius
    float width = 0.22f;      // tyre width (along X)
    float rimRadius = 0.22f;  // radius where the tyre meets the rim
    int segments = 16;        // around the axle
    RimStyle rim = RimStyle::FiveSpoke;
    int spokes = 0;  // 0 = the style's default count
};

// A wheel turning about X, centred on the origin, its outer face towards +X. The tyre (with a
// dark plate behind the spokes) and the rim are separate meshes so they can take different
// materials.
struct WheelMeshData {
    MeshData tyre;
    MeshData rim;
};
WheelMeshData MakeWheel(const WheelParams& params);

// A low-poly car body described by data: lower hull with sloped nose and tail, a cabin
// (greenhouse) on top, optional rear wing. Fractions are of the full length/width/height.
// The body sits with its lowest point at y = groundClearance, its centre at x = z = 0, nose
// towards +Z. Sixteen different cars are sixteen of these.
struct CarBodyParams {
    float length = 4.2f;
    float width = 1.8f;
    float height = 1.4f;  // roof height above the ground
    float groundClearance = 0.16f;
    float beltline = 0.58f;        // top of the lower hull, fraction of height
    float noseHeight = 0.55f;      // hull height at the nose tip, fraction of the hull's
    float noseSlope = 0.22f;       // length of the sloped bonnet front, fraction of length
    float tailHeight = 0.8f;       // hull height at the tail, fraction of the hull's
    float tailSlope = 0.1f;        // length of the sloped tail, fraction of length
    float shoulderInset = 0.05f;   // how much narrower the hull top is, fraction of width
    float cabinPosition = -0.05f;  // cabin centre along Z, fraction of length (-0.5..0.5)
    float cabinLength = 0.45f;     // cabin floor length, fraction of length
    float cabinWidth = 0.84f;      // cabin floor width, fraction of width
    float windshieldRake = 0.32f;  // front slope run, fraction of the cabin length
    float rearWindowRake = 0.22f;  // rear slope run, fraction of the cabin length
    float roofInset = 0.1f;        // how much narrower the roof is, fraction of width
    float spoilerHeight = 0.0f;    // rear wing height above the hull (0 = none), metres
    float wheelRadius = 0.33f;
    float wheelbase = 0.62f;   // axle distance, fraction of length
    // Wheel centre inset from the side, metres: the shared tyre (22 cm wide at a 34 cm radius)
    // then stands a little proud of the body, so the wheels show from behind.
    float trackInset = 0.09f;
};

struct CarBodyMeshData {
    MeshData body;   // painted parts (takes the body-colour material)
    MeshData glass;  // windows: windscreen, rear and side windows, just proud of the cabin
    // Wheel centres: front -X, front +X, rear -X, rear +X.
    std::array<glm::vec3, 4> wheelCentres;
};
CarBodyMeshData MakeCarBody(const CarBodyParams& params);

}  // namespace bd
