#include "content/CityPlaces.h"

namespace bd {
namespace {

// Point 1 on the southern spur, 480 m from the northern end of its street, points 2 to 4 on
// the highway, each 650 m after the corner it is driven from (anticlockwise round the ring), so
// that the fastest cars reach 250 km/h before them. The highway's posts stand outside.
constexpr std::array<CameraPlace, kSpeedCameraPointCount> kCameras{{
    {{0, -350, 0}, 1},
    {{400, 250, 0}, 1},
    {{-250, 400, 90}, -1},
    {{-400, -250, 0}, -1},
}};

// Cash on the lanes: twelve in the grid, eight on the spurs, four on the highway.
constexpr std::array<Pose, kCashPickUpCount> kCash{{
    {3, -30, 0},     {-3, 60, 0},    {-60, -117, 90},  {30, -123, 90}, {-30, 3, 90},
    {90, -3, 90},    {-90, 117, 90}, {30, 123, 90},    {-117, -60, 0}, {117, -60, 0},
    {-123, 90, 0},   {123, 90, 0},   {-250, -117, 90}, {-200, 3, 90},  {-300, 123, 90},
    {-123, -300, 0}, {-3, -270, 0},  {117, -250, 0},   {-117, 250, 0}, {123, 300, 0},
    {100, -403, 90}, {403, -100, 0}, {100, 397, 90},   {-397, 150, 0},
}};

// Crossings of the grid, then the highway's junctions and corners.
constexpr StreetNode kNodes[] = {
    {-120, -120}, {0, -120},   {120, -120},  {-120, 0},    {0, 0},       {120, 0},    {-120, 120},
    {0, 120},     {120, 120},  {-400, -400}, {-120, -400}, {0, -400},    {120, -400}, {400, -400},
    {-400, 400},  {-120, 400}, {120, 400},   {400, 400},   {-400, -120}, {-400, 0},   {-400, 120},
};

constexpr StreetLink kLinks[] = {
    // The grid.
    {0, 1},
    {1, 2},
    {3, 4},
    {4, 5},
    {6, 7},
    {7, 8},
    {0, 3},
    {3, 6},
    {1, 4},
    {4, 7},
    {2, 5},
    {5, 8},
    // Spurs to the highway: south, west, north.
    {0, 10},
    {1, 11},
    {2, 12},
    {0, 18},
    {3, 19},
    {6, 20},
    {6, 15},
    {8, 16},
    // The highway.
    {9, 10},
    {10, 11},
    {11, 12},
    {12, 13},
    {14, 15},
    {15, 16},
    {16, 17},
    {9, 18},
    {18, 19},
    {19, 20},
    {20, 14},
    {13, 17},
};

// The trailer waits on the verge of the southern spur, nose north; the course tows it up the
// spur, east along the grid's southern road and into the depot south of it.
constexpr Pose kTrailerGates[] = {{0, -230, 0}, {0, -160, 0}, {60, -120, 90}, {95, -140, 180}};

// Round the two northern blocks, anticlockwise seen from above.
constexpr Pose kLapGates[] = {{-60, 0, 90},   {60, 0, 90},     {120, 60, 0},
                              {60, 120, 270}, {-60, 120, 270}, {-120, 60, 180}};

// Along every street of the grid, 7.5 m from its middle, on alternate sides; between the
// crossings and clear of the city-parking bays, the lap gates and the trailer's way.
constexpr Pose kStreetLights[] = {
    // The north-south streets.
    {-112.5f, -95, -90}, {-127.5f, -75, 90}, {-112.5f, -20, -90},
    {-127.5f, 20, 90},   {-112.5f, 45, -90}, {-127.5f, 95, 90},
    {7.5f, -95, -90},    {-7.5f, -45, 90},   {7.5f, -20, -90},
    {-7.5f, 20, 90},     {7.5f, 45, -90},    {-7.5f, 95, 90},
    {127.5f, -95, -90},  {112.5f, -45, 90},  {127.5f, -20, -90},
    {112.5f, 20, 90},    {127.5f, 45, -90},  {112.5f, 95, 90},
    // The east-west streets.
    {-95, -127.5f, 0},   {-45, -112.5f, 180}, {-20, -127.5f, 0},
    {20, -112.5f, 180},  {45, -127.5f, 0},    {95, -112.5f, 180},
    {-95, -7.5f, 0},     {-45, 7.5f, 180},    {-15, -7.5f, 0},
    {15, 7.5f, 180},     {45, -7.5f, 0},      {95, 7.5f, 180},
    {-95, 112.5f, 0},    {-45, 127.5f, 180},  {-20, 112.5f, 0},
    {20, 127.5f, 180},   {45, 112.5f, 0},     {95, 127.5f, 180},
};

}  // namespace

std::span<const CameraPlace, kSpeedCameraPointCount> SpeedCameraPlaces() { return kCameras; }
std::span<const Pose, kCashPickUpCount> CashPickUpPlaces() { return kCash; }
std::span<const StreetNode> StreetNodes() { return kNodes; }
std::span<const StreetLink> StreetLinks() { return kLinks; }

TrailerCourse TrailerCoursePlaces() { return {{14, -300, 0}, {14, -292.6f, 0}, kTrailerGates}; }

LapCourse LapCoursePlaces() { return {kLapGates, 2, 140}; }

std::span<const Pose> StreetLightPlaces() { return kStreetLights; }

}  // namespace bd
