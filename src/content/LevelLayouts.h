#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>

#include "content/LayoutBox.h"
#include "platform/Scene.h"

namespace bd {

class LayoutBoxLooks;

// One piece of level content, placed on the ground of its group: metres from the group's
// origin, a turn in degrees about the vertical, and an optional size that replaces the kind's
// own width (x), length (z) and height when above 0.
struct PiecePlacement {
    PieceKind kind;
    float x;
    float z;
    float yaw = 0;
    float width = 0;
    float length = 0;
    float height = 0;
};

// Where a car starts: metres on the ground and a heading in degrees (0 drives along +z).
struct Pose {
    float x;
    float z;
    float yaw;
};

// The walls round a scene's ground are thick and tall: a car at top speed, over a metre and a
// half a physics step, cannot get so far into one that it is pushed out over the top or the
// far side.
inline constexpr float kBoundWall = 6.f;
inline constexpr float kBoundWallHeight = 4.f;
// The middle of a boundary wall whose inner face stands at `face` (negative: the low side).
constexpr float BoundWallAt(float face) { return face + (face < 0 ? -kBoundWall : kBoundWall) / 2; }

struct ParkingLayout {
    Pose start;
    std::span<const PiecePlacement> pieces;
};

inline constexpr int kParkingLevelCount = 20;
inline constexpr int kCityParkingLevelCount = 13;
inline constexpr int kCityDriftLevel = 12;
inline constexpr int kParkourLevelCount = 10;

// The parking levels, indexed by level: each its own start, bay and obstacles.
std::span<const ParkingLayout> ParkingLayouts();
// The yard every parking level is played in: ground and boundary walls.
std::span<const PiecePlacement> ParkingYard();

// The city: streets and blocks, the start of every city drive, the city-parking levels (the
// last one, kCityDriftLevel, is the drift area) and the parkour courses beside the streets.
std::span<const PiecePlacement> CityStreets();
Pose CityStart();
std::span<const std::span<const PiecePlacement>> CityParkingLayouts();
std::span<const std::span<const PiecePlacement>> ParkourLayouts();

// The free-driving area: ground, a road cross and a few obstacles.
std::span<const PiecePlacement> FreeDriveArea();
Pose FreeDriveStart();

glm::vec3 PieceSize(const PiecePlacement& piece);
glm::vec4 PieceColor(PieceKind kind);
const char* PieceWord(PieceKind kind);

// Creates one object per piece under `parent`, named prefix + kind word + running number of
// that kind ("P2_Cone3"), standing on the ground, with a LayoutBox giving its size and colour.
// Pieces alike share their meshes and materials: within this call, or with every call given the
// same `looks` (a scene of many level groups passes one).
void PlacePieces(Scene& scene, GameObject* parent, const std::string& prefix,
                 std::span<const PiecePlacement> pieces, LayoutBoxLooks* looks = nullptr);
// Sets an object's local position on the ground and heading from a pose.
void PlaceAt(GameObject& object, const Pose& pose);

}  // namespace bd
