#pragma once

#include <array>
#include <span>

#include "content/LevelLayouts.h"

namespace bd {

// Where the city's features stand in its streets (CityStreets). Poses are metres on the ground
// and a heading in degrees; a heading of 0 drives along +z, 90 along +x.

inline constexpr int kSpeedCameraPointCount = 4;
inline constexpr int kCashPickUpCount = 24;
inline constexpr float kLaneOffset = 3.f;  // lane centre from the road's centre line, m
inline constexpr float kRoadWidth = 12.f;

// A speed-camera point: the middle of the road where its cameras watch, the road's heading
// there, and the side of the road (+1 right of that heading, -1 left) where the post stands.
struct CameraPlace {
    Pose pose;
    float postSide;
};
std::span<const CameraPlace, kSpeedCameraPointCount> SpeedCameraPlaces();

// The cash pick-ups, each on a lane of a street.
std::span<const Pose, kCashPickUpCount> CashPickUpPlaces();

// The streets as the traffic drives them: crossings and the roads that join them (both ways).
// Every road is straight and axis-aligned, and lies on a road piece of the city.
struct StreetNode {
    float x;
    float z;
};
struct StreetLink {
    int a;
    int b;
};
std::span<const StreetNode> StreetNodes();
std::span<const StreetLink> StreetLinks();
inline constexpr int kTrafficCarCount = 16;

// The trailer course: the parked trailer, the spot in front of its hitch where the towing car
// stands to hook it up (facing the trailer's heading), and the gates it is towed through.
struct TrailerCourse {
    Pose trailer;
    Pose hookUp;
    std::span<const Pose> gates;
};
TrailerCourse TrailerCoursePlaces();

// The lap course around the northern blocks: its gates in course order (gate 0 starts and
// finishes), the laps it announces and the seconds it allots.
struct LapCourse {
    std::span<const Pose> gates;
    int laps;
    float seconds;
};
LapCourse LapCoursePlaces();

// The street lights of the grid: the foot of each post at a kerb, heading the way its arm
// reaches out over the road.
std::span<const Pose> StreetLightPlaces();

}  // namespace bd
