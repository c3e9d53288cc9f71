/*
 * Holds the level content as constant tables of placements and turns them into scene objects. The
 * accessors hand out spans over these tables, whose position in the outer arrays is the level
 * number; PlacePieces walks one such span and, for each entry, creates an object, resolves its
 * size from the placement or the defaults in kLooks, places it, and adds the LayoutBox, the
 * renderers and the collider. kLooks is indexed by PieceKind, so its rows must stay in the order
 * of that enum.
 */
#include "content/LevelLayouts.h"

#include <array>

#include "content/LayoutBoxColliders.h"
#include "content/LayoutBoxLook.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace bd {
namespace {

using K = PieceKind;

// Parking levels grow from an open bay to tight rows, reversing, parallel bays and corridors.
constexpr PiecePlacement kP0[] = {{K::Bay, 0, 10}, {K::Cone, -2.2f, 10}, {K::Cone, 2.2f, 10}};
// Cars 3 m from the centre of a bay leave 0.65 m beside its edge: half the bay is 1.4 m and half a
// car 0.95 m. The yard levels with cars side by side keep to this spacing.
constexpr PiecePlacement kP1[] = {{K::Bay, 6, 12}, {K::ParkedCar, 9, 12}, {K::Cone, 3, 12}};
constexpr PiecePlacement kP2[] = {{K::Bay, -6, 14}, {K::ParkedCar, -9, 14}, {K::ParkedCar, -3, 14}};
// The barrier's near face is at z 23.8 and the bay ends at 20.75, so about 3 m remain beyond the
// bay.
constexpr PiecePlacement kP3[] = {
    {K::Bay, 0, 18}, {K::ParkedCar, -3, 18}, {K::ParkedCar, 3, 18}, {K::Barrier, 0, 24}};
// With a yaw of 90 the bay's length runs along x, so the neighbours beside it are offset in z
// instead.
constexpr PiecePlacement kP4[] = {
    {K::Bay, 12, 10, 90}, {K::ParkedCar, 12, 7, 90}, {K::ParkedCar, 12, 13, 90},
    {K::Cone, 4, 0},      {K::Cone, 4, 4},           {K::Cone, 4, 8}};
constexpr PiecePlacement kP5[] = {{K::Bay, -12, 16, -90},
                                  {K::ParkedCar, -12, 13, -90},
                                  {K::ParkedCar, -12, 19, -90},
                                  {K::Barrier, -6, 4},
                                  {K::Barrier, -6, 28}};
// The wall is 14 m wide through its fifth value and has its face at z 24.8, about 2 m past the end
// of the bay.
constexpr PiecePlacement kP6[] = {{K::Bay, 0, 20, 180},
                                  {K::ParkedCar, -3, 20, 180},
                                  {K::ParkedCar, 3, 20, 180},
                                  {K::Wall, 0, 25, 0, 14}};
constexpr PiecePlacement kP7[] = {
    {K::Bay, 8, 8}, {K::ParkedCar, 8, 1.8f}, {K::ParkedCar, 8, 14.2f}, {K::Wall, 10.5f, 8, 90, 30}};
// Four cones 8 m apart on the line from the start to the bay force a slalom.
constexpr PiecePlacement kP8[] = {{K::Cone, 0, -18},    {K::Cone, 0, -10}, {K::Cone, 0, -2},
                                  {K::Cone, 0, 6},      {K::Bay, 0, 20},   {K::ParkedCar, -3, 20},
                                  {K::ParkedCar, 3, 20}};
constexpr PiecePlacement kP9[] = {{K::Bay, -14, 22, 90},
                                  {K::ParkedCar, -14, 19, 90},
                                  {K::ParkedCar, -14, 25, 90},
                                  {K::Barrier, -4, 10, 30},
                                  {K::Barrier, 4, 14, -30}};
constexpr PiecePlacement kP10[] = {{K::ParkedCar, -9, 16}, {K::ParkedCar, -6, 16},
                                   {K::ParkedCar, -3, 16}, {K::Bay, 0, 16},
                                   {K::ParkedCar, 3, 16},  {K::ParkedCar, 6, 16},
                                   {K::ParkedCar, 9, 16},  {K::Wall, 0, 20, 0, 24}};
constexpr PiecePlacement kP11[] = {{K::Bay, 18, -10, 90},      {K::ParkedCar, 18, -13, 90},
                                   {K::ParkedCar, 18, -7, 90}, {K::Wall, 21.5f, -10, 90, 16},
                                   {K::Cone, 10, -20},         {K::Cone, 10, 0}};
// The two walls are 0.4 m thick and form a corridor 7.6 m wide from z -15 to 15, which is why this
// level starts at z -26, clear of its mouth.
constexpr PiecePlacement kP12[] = {{K::Wall, -4, 0, 90, 30},
                                   {K::Wall, 4, 0, 90, 30},
                                   {K::Bay, 0, 22, 180},
                                   {K::ParkedCar, -3, 22, 180},
                                   {K::ParkedCar, 3, 22, 180}};
// The same parallel bay as in kP7, with the wall now on the -x side.
constexpr PiecePlacement kP13[] = {{K::Bay, -8, 6},           {K::ParkedCar, -8, -0.2f},
                                   {K::ParkedCar, -8, 12.2f}, {K::Wall, -10.5f, 6, 90, 30},
                                   {K::Cone, -5, -6},         {K::Cone, -5, 18}};
// Barriers alternate between x -3 and 3 every 6 m. Each is 2.5 m wide, so a straight lane of 3.5 m
// stays open between the two lines.
constexpr PiecePlacement kP14[] = {
    {K::Barrier, -3, -10}, {K::Barrier, 3, -4},    {K::Barrier, -3, 2},   {K::Barrier, 3, 8},
    {K::Bay, 0, 24, 0},    {K::ParkedCar, -3, 24}, {K::ParkedCar, 3, 24}, {K::Wall, 0, 28, 0, 12}};
constexpr PiecePlacement kP15[] = {{K::Wall, 0, 10, 0, 20},      {K::Bay, 16, 18, 90},
                                   {K::ParkedCar, 16, 15, 90},   {K::ParkedCar, 16, 21, 90},
                                   {K::Wall, 19.5f, 18, 90, 14}, {K::Cone, 8, 14}};
// The cars at z 22 stand behind the wall and do not border the bay. The start at z -6 leaves only
// 18 m to its centre.
constexpr PiecePlacement kP16[] = {{K::ParkedCar, -6, 12, 180}, {K::ParkedCar, -3, 12, 180},
                                   {K::Bay, 0, 12, 180},        {K::ParkedCar, 3, 12, 180},
                                   {K::ParkedCar, 6, 12, 180},  {K::ParkedCar, -3, 22},
                                   {K::ParkedCar, 3, 22},       {K::Wall, 0, 16, 0, 18}};
// The corridor ends at z 6, where the cones narrow its mouth, and the bay lies crosswise 8 m
// further on.
constexpr PiecePlacement kP17[] = {{K::Wall, -5, -6, 90, 24}, {K::Wall, 5, -6, 90, 24},
                                   {K::Wall, 10, 8, 0, 10},   {K::Bay, 0, 14, 90},
                                   {K::ParkedCar, 0, 11, 90}, {K::ParkedCar, 0, 17, 90},
                                   {K::Cone, -3, 6},          {K::Cone, 3, 6}};
constexpr PiecePlacement kP18[] = {
    {K::Bay, -16, 4},          {K::ParkedCar, -16, -2.2f},   {K::ParkedCar, -16, 10.2f},
    {K::ParkedCar, -13, 4},    {K::Wall, -18.5f, 4, 90, 30}, {K::Barrier, -8, -12, 45},
    {K::Barrier, -8, 20, -45}, {K::Cone, -11, -6},           {K::Cone, -11, 14}};
constexpr PiecePlacement kP19[] = {{K::Wall, -4, -14, 90, 20},
                                   {K::Wall, 4, -14, 90, 20},
                                   {K::Wall, -10, 0, 0, 12},
                                   {K::Wall, 10, 4, 0, 12},
                                   {K::Barrier, 0, 8, 90},
                                   {K::Bay, 0, 26, 180},
                                   {K::ParkedCar, -3, 26, 180},
                                   {K::ParkedCar, 3, 26, 180},
                                   {K::Wall, 0, 30, 0, 12},
                                   {K::Cone, -2, 16},
                                   {K::Cone, 2, 16}};

// Start 30 m before the origin, heading along +z towards the pieces.
constexpr Pose kYardStart{0, -30, 0};

// The order here is the level number. A level whose pieces reach close to the usual start, or that
// is to be entered from another side, has its own pose.
constexpr ParkingLayout kParking[] = {
    {kYardStart, kP0},   {kYardStart, kP1},    {kYardStart, kP2},    {kYardStart, kP3},
    {kYardStart, kP4},   {kYardStart, kP5},    {kYardStart, kP6},    {kYardStart, kP7},
    {kYardStart, kP8},   {{0, -32, 0}, kP9},   {kYardStart, kP10},   {{0, -30, 90}, kP11},
    {{0, -26, 0}, kP12}, {{-8, -28, 0}, kP13}, {{0, -24, 0}, kP14},  {{-6, -30, 0}, kP15},
    {{0, -6, 0}, kP16},  {{0, -30, 0}, kP17},  {{-8, -30, 0}, kP18}, {{0, -34, 0}, kP19},
};
// Catches a level added or removed without changing the constant in the header; it cannot notice
// entries that were swapped.
static_assert(std::size(kParking) == kParkingLevelCount);

// Inner wall faces lie 49.8 m from the middle and outer ones at 55.8 m. Each wall is 112 m long
// and so reaches 56 m, past the outer face of its neighbour, which closes the corners. The 120 m
// ground extends beyond them. When the ground size changes, these numbers must change together.
constexpr PiecePlacement kYard[] = {
    {K::Ground, 0, 0},
    {K::Wall, 0, BoundWallAt(-49.8f), 0, 112, kBoundWall, kBoundWallHeight},
    {K::Wall, 0, BoundWallAt(49.8f), 0, 112, kBoundWall, kBoundWallHeight},
    {K::Wall, BoundWallAt(-49.8f), 0, 90, 112, kBoundWall, kBoundWallHeight},
    {K::Wall, BoundWallAt(49.8f), 0, 90, 112, kBoundWall, kBoundWallHeight}};

// The city: a three-by-three street grid with four buildings in each of its blocks, and a ring
// highway 800 m a side around it, joined to the grid by spurs on the west, south and north (the
// parkour courses lie east of the grid and the drift area north of it). The highway's long
// straights carry the speed cameras.
constexpr PiecePlacement kCity[] = {
    {K::Ground, 0, 0, 0, 880, 880},
    // Walls round the edge of the ground, beyond the highway.
    {K::Wall, 0, BoundWallAt(-439.8f), 0, 892, kBoundWall, kBoundWallHeight},
    {K::Wall, 0, BoundWallAt(439.8f), 0, 892, kBoundWall, kBoundWallHeight},
    {K::Wall, BoundWallAt(-439.8f), 0, 90, 892, kBoundWall, kBoundWallHeight},
    {K::Wall, BoundWallAt(439.8f), 0, 90, 892, kBoundWall, kBoundWallHeight},
    // Grid roads running east-west, extended west to the highway.
    {K::Road, -138, -120, 90, 0, 536},
    {K::Road, -138, 0, 90, 0, 536},
    {K::Road, -138, 120, 90, 0, 536},
    // Grid roads running north-south; the outer two reach the highway at both ends.
    {K::Road, -120, 0, 0, 0, 800},
    {K::Road, 0, -138, 0, 0, 536},
    {K::Road, 120, 0, 0, 0, 800},
    // The ring highway.
    {K::Road, 0, -400, 90, 0, 812},
    {K::Road, 0, 400, 90, 0, 812},
    {K::Road, -400, 0, 0, 0, 812},
    {K::Road, 400, 0, 0, 0, 812},
    // Blocks of the grid, four buildings each.
    {K::Building, -86, -86, 0, 32, 32},
    {K::Building, -34, -86, 0, 32, 32},
    {K::Building, -86, -34, 0, 32, 32},
    {K::Building, -34, -34, 0, 32, 32},
    {K::Building, 34, -86, 0, 32, 32},
    {K::Building, 86, -86, 0, 32, 32},
    {K::Building, 34, -34, 0, 32, 32},
    {K::Building, 86, -34, 0, 32, 32},
    {K::Building, -86, 34, 0, 32, 32},
    {K::Building, -34, 34, 0, 32, 32},
    {K::Building, -86, 86, 0, 32, 32},
    {K::Building, -34, 86, 0, 32, 32},
    {K::Building, 34, 34, 0, 32, 32},
    {K::Building, 86, 34, 0, 32, 32},
    {K::Building, 34, 86, 0, 32, 32},
    {K::Building, 86, 86, 0, 32, 32},
    // Between the grid and the highway.
    {K::Building, -260, -60, 0, 60, 40},
    {K::Building, -260, 60, 0, 60, 40},
    {K::Building, -260, -260, 0, 80, 80},
    {K::Building, -260, 260, 0, 80, 80},
    {K::Building, -60, -260, 0, 40, 60},
    {K::Building, 60, -300, 0, 40, 60},
    {K::Building, 260, -260, 0, 80, 80},
    {K::Building, -60, 270, 0, 40, 60},
    {K::Building, 60, 290, 0, 40, 60},
    {K::Building, 300, 0, 0, 60, 120},
    {K::Building, 260, 260, 0, 80, 80},
};

// City-parking bays at the kerbs of the grid; the last level is the open drift area.
constexpr PiecePlacement kC0[] = {
    {K::Bay, 8.5f, 30}, {K::ParkedCar, 8.5f, 23.5f}, {K::ParkedCar, 8.5f, 36.5f}};
// The road along x = 0 is 12 m wide, so its kerb is at 6 m and the bay, 8.5 m out, begins 1.1 m
// beyond it. Cars 6.5 m from the bay's centre leave 8.5 m between them, a little more than in the
// yard. The other kerb bays repeat these distances.
constexpr PiecePlacement kC1[] = {{K::Bay, -8.5f, -30, 180},
                                  {K::ParkedCar, -8.5f, -23.5f, 180},
                                  {K::ParkedCar, -8.5f, -36.5f, 180}};
constexpr PiecePlacement kC2[] = {
    {K::Bay, 30, 8.5f, 90}, {K::ParkedCar, 23.5f, 8.5f, 90}, {K::ParkedCar, 36.5f, 8.5f, 90}};
// The cone at z -4 stands on the road itself, whose edge is at z -6, and narrows the approach to
// the bay.
constexpr PiecePlacement kC3[] = {{K::Bay, -30, -8.5f, -90},
                                  {K::ParkedCar, -23.5f, -8.5f, -90},
                                  {K::ParkedCar, -36.5f, -8.5f, -90},
                                  {K::Cone, -30, -4}};
constexpr PiecePlacement kC4[] = {
    {K::Bay, 111.5f, 40}, {K::ParkedCar, 111.5f, 33.5f}, {K::ParkedCar, 111.5f, 46.5f}};
// Here the road runs along x = 120, so 128.5 is again 8.5 m from its middle. Turned by 90 degrees,
// the barrier lies along the bay's far side, 0.9 m from its edge.
constexpr PiecePlacement kC5[] = {{K::Bay, 128.5f, -60, 180},
                                  {K::ParkedCar, 128.5f, -53.5f, 180},
                                  {K::ParkedCar, 128.5f, -66.5f, 180},
                                  {K::Barrier, 131, -60, 90}};
// Both cones stand on the road's edge at x -114, each 10 m from the bay's centre and thus outside
// the parked cars.
constexpr PiecePlacement kC6[] = {{K::Bay, -111.5f, 60},
                                  {K::ParkedCar, -111.5f, 53.5f},
                                  {K::ParkedCar, -111.5f, 66.5f},
                                  {K::Cone, -114, 50},
                                  {K::Cone, -114, 70}};
constexpr PiecePlacement kC7[] = {{K::Bay, -128.5f, -40, 180},
                                  {K::ParkedCar, -128.5f, -33.5f, 180},
                                  {K::ParkedCar, -128.5f, -46.5f, 180}};
// The 20 m wall closes the side away from the road, 1.4 m behind the bay, and spans both parked
// cars.
constexpr PiecePlacement kC8[] = {{K::Bay, 60, 111.5f, 90},
                                  {K::ParkedCar, 53.5f, 111.5f, 90},
                                  {K::ParkedCar, 66.5f, 111.5f, 90},
                                  {K::Wall, 60, 108.5f, 0, 20}};
constexpr PiecePlacement kC9[] = {{K::Bay, -60, 128.5f, -90},
                                  {K::ParkedCar, -53.5f, 128.5f, -90},
                                  {K::ParkedCar, -66.5f, 128.5f, -90}};
constexpr PiecePlacement kC10[] = {{K::Bay, 40, -111.5f, 90},
                                   {K::ParkedCar, 33.5f, -111.5f, 90},
                                   {K::ParkedCar, 46.5f, -111.5f, 90},
                                   {K::Cone, 30, -114},
                                   {K::Cone, 50, -114}};
// The barrier needs no turn, as the bay's length already runs along x like the barrier's width.
constexpr PiecePlacement kC11[] = {{K::Bay, -40, -128.5f, -90},
                                   {K::ParkedCar, -33.5f, -128.5f, -90},
                                   {K::ParkedCar, -46.5f, -128.5f, -90},
                                   {K::Barrier, -40, -131}};
// The drift area's asphalt is road, where its drifts score.
constexpr PiecePlacement kC12[] = {{K::Road, 0, 180, 0, 60, 50},
                                   {K::DriftZone, 0, 180},
                                   {K::Cone, -30, 155},
                                   {K::Cone, 30, 155},
                                   {K::Cone, -30, 205},
                                   {K::Cone, 30, 205},
                                   {K::Cone, 0, 180},
                                   {K::Barrier, -32, 180, 90},
                                   {K::Barrier, 32, 180, 90}};

// The inner spans let levels have different numbers of pieces. They point at the arrays above,
// which last as long as the program.
constexpr std::span<const PiecePlacement> kCityParking[] = {kC0, kC1, kC2, kC3,  kC4,  kC5, kC6,
                                                            kC7, kC8, kC9, kC10, kC11, kC12};
static_assert(std::size(kCityParking) == kCityParkingLevelCount);
// The drift area must stay last, so a new parking level goes before it and kCityDriftLevel moves
// with the count.
static_assert(kCityDriftLevel == kCityParkingLevelCount - 1);

// Parkour courses side by side east of the streets, each run along +x.
constexpr PiecePlacement kK0[] = {
    {K::Ramp, 160, -157.5f, 90}, {K::Cone, 175, -160}, {K::Cone, 175, -155}};
// Courses lie 35 m apart in z, this one around -122.5. A ramp 8 m long at x 160 and yaw 90 rises
// from x 156 to 164; the second starts at 181, which leaves 17 m between them.
constexpr PiecePlacement kK1[] = {{K::Ramp, 160, -122.5f, 90},
                                  {K::Barrier, 172, -126},
                                  {K::Barrier, 172, -119},
                                  {K::Ramp, 185, -122.5f, 90}};
// At yaw 90 the wall stands across the lane, 2 m high and 8 m past the top of the first ramp.
constexpr PiecePlacement kK2[] = {{K::Ramp, 158, -87.5f, 90},
                                  {K::Wall, 170, -87.5f, 90, 6},
                                  {K::Ramp, 182, -87.5f, 90},
                                  {K::Cone, 195, -90},
                                  {K::Cone, 195, -85}};
// The second ramp has yaw -90, so its high end faces the first one across a gap of 8 m, from x 162
// to 170, and its slope leads down from there.
constexpr PiecePlacement kK3[] = {{K::Ramp, 158, -52.5f, 90},
                                  {K::Ramp, 174, -52.5f, -90},
                                  {K::Barrier, 188, -56, 30},
                                  {K::Barrier, 188, -49, -30}};
// The cones alternate 2.5 m to either side of the course's middle line, 7 m apart along x.
constexpr PiecePlacement kK4[] = {{K::Cone, 155, -20},
                                  {K::Cone, 162, -15},
                                  {K::Cone, 169, -20},
                                  {K::Cone, 176, -15},
                                  {K::Ramp, 190, -17.5f, 90}};
// The trailing 3 replaces the ramp's default width of 4 m and leaves its length and height alone.
constexpr PiecePlacement kK5[] = {{K::Ramp, 158, 17.5f, 90, 3},
                                  {K::Wall, 168, 14, 90, 8},
                                  {K::Wall, 168, 21, 90, 8},
                                  {K::Ramp, 180, 17.5f, 90, 3},
                                  {K::Barrier, 195, 17.5f, 90}};
// Ramps 14 m apart and 8 m long leave 6 m of flat ground from the top of one to the foot of the
// next.
constexpr PiecePlacement kK6[] = {{K::Ramp, 156, 52.5f, 90},
                                  {K::Ramp, 170, 52.5f, 90},
                                  {K::Ramp, 184, 52.5f, 90},
                                  {K::Cone, 198, 50},
                                  {K::Cone, 198, 55}};
// The ramps' high ends face each other at x 179 and 196, with the wall across the 17 m gap.
constexpr PiecePlacement kK7[] = {{K::Barrier, 155, 84, 20},
                                  {K::Barrier, 162, 91, -20},
                                  {K::Ramp, 175, 87.5f, 90, 3},
                                  {K::Wall, 188, 87.5f, 90, 5},
                                  {K::Ramp, 200, 87.5f, -90, 3}};
// Unturned walls run along the course: the first borders one side from x 163 to 169, the second
// the other side from 169 to 175.
constexpr PiecePlacement kK8[] = {{K::Ramp, 156, 122.5f, 90}, {K::Wall, 166, 119, 0, 6},
                                  {K::Wall, 172, 126, 0, 6},  {K::Ramp, 184, 122.5f, 90},
                                  {K::Barrier, 196, 119},     {K::Barrier, 196, 126}};
// The first pair of ramps leaves only 3 m between the high ends, from x 159 to 162.
constexpr PiecePlacement kK9[] = {{K::Ramp, 155, 157.5f, 90, 3}, {K::Ramp, 166, 157.5f, -90, 3},
                                  {K::Ramp, 177, 157.5f, 90, 3}, {K::Wall, 188, 154, 90, 6},
                                  {K::Wall, 188, 161, 90, 6},    {K::Ramp, 200, 157.5f, 90, 3}};

constexpr std::span<const PiecePlacement> kParkour[] = {kK0, kK1, kK2, kK3, kK4,
                                                        kK5, kK6, kK7, kK8, kK9};
static_assert(std::size(kParkour) == kParkourLevelCount);

// Both roads are 280 m long and end 0.2 m inside the walls, whose inner faces are at 139.8 m, so
// no strip of ground shows between them. As in the yard, the 292 m walls overlap at the corners.
constexpr PiecePlacement kFreeDrive[] = {
    {K::Ground, 0, 0, 0, 300, 300},
    {K::Road, 0, 0, 0, 0, 280},
    {K::Road, 0, 0, 90, 0, 280},
    {K::Ramp, 30, 40},
    {K::Ramp, -40, -30, 90},
    {K::Cone, 0, 30},
    {K::Cone, 0, 45},
    {K::Cone, 0, 60},
    {K::Cone, 0, 75},
    {K::Barrier, 60, 0, 90},
    {K::Barrier, 60, 6, 90},
    {K::Building, -80, 80},
    {K::Building, 80, 80},
    {K::Building, 80, -80},
    {K::Wall, 0, BoundWallAt(-139.8f), 0, 292, kBoundWall, kBoundWallHeight},
    {K::Wall, 0, BoundWallAt(139.8f), 0, 292, kBoundWall, kBoundWallHeight},
    {K::Wall, BoundWallAt(-139.8f), 0, 90, 292, kBoundWall, kBoundWallHeight},
    {K::Wall, BoundWallAt(139.8f), 0, 90, 292, kBoundWall, kBoundWallHeight},
};

// Defaults for one kind of piece. `size` is width, height, length in the piece's own axes, whereas
// a PiecePlacement lists width, length, height. `word` ends up in object names and, for kinds
// other than parked cars, as the material's name.
struct KindLook {
    const char* word;
    glm::vec3 size;
    glm::vec4 color;
    const char* tag;  // drift scoring: "Road" scores with road detection, a "Wall" costs points
};

// Indexed by PieceKind.
constexpr std::array<KindLook, 12> kLooks{{
    {"Ground", {120, 4.f, 120}, {0.32f, 0.42f, 0.30f, 1}, "Ground"},
    {"Road", {12, 0.05f, 100}, {0.22f, 0.22f, 0.24f, 1}, "Road"},
    {"Bay", {2.8f, 0.02f, 5.5f}, {0.95f, 0.85f, 0.20f, 1}, ""},
    {"ParkedCar", {1.9f, 1.5f, 4.5f}, {0.55f, 0.60f, 0.70f, 1}, ""},
    {"Cone", {0.4f, 0.7f, 0.4f}, {1.00f, 0.45f, 0.05f, 1}, ""},
    {"Barrier", {2.5f, 1.0f, 0.4f}, {0.90f, 0.90f, 0.90f, 1}, "Wall"},
    {"Wall", {10, 2, 0.4f}, {0.65f, 0.62f, 0.58f, 1}, "Wall"},
    {"Ramp", {4, 1.2f, 8}, {0.45f, 0.35f, 0.25f, 1}, ""},
    {"Building", {36, 24, 36}, {0.70f, 0.68f, 0.75f, 1}, "Wall"},
    {"DriftZone", {60, 0.02f, 50}, {0.28f, 0.28f, 0.34f, 1}, ""},
    {"Platform", {4, 1.2f, 10}, {0.40f, 0.42f, 0.48f, 1}, ""},
    {"Finish", {6, 1.0f, 1.0f}, {0.92f, 0.12f, 0.18f, 1}, "Wall"},
}};

// Relies on Finish being the last enumerator. A kind inserted before it without a row here stops
// the build; rows in the wrong order go unnoticed.
static_assert(static_cast<std::size_t>(PieceKind::Finish) + 1 == kLooks.size());

// No range check: `kind` must be one of the enumerators that have a row.
const KindLook& LookOf(PieceKind kind) { return kLooks[static_cast<std::size_t>(kind)]; }

}  // namespace

// The spans returned here view constant arrays that outlive any caller, so they can be kept.
std::span<const ParkingLayout> ParkingLayouts() { return kParking; }
std::span<const PiecePlacement> ParkingYard() { return kYard; }
std::span<const PiecePlacement> CityStreets() { return kCity; }
// On the middle north-south road, halfway between the crossings at z -120 and 0, heading along +z.
Pose CityStart() { return {0, -60, 0}; }
std::span<const std::span<const PiecePlacement>> CityParkingLayouts() { return kCityParking; }
std::span<const std::span<const PiecePlacement>> ParkourLayouts() { return kParkour; }
std::span<const PiecePlacement> FreeDriveArea() { return kFreeDrive; }
Pose FreeDriveStart() { return {0, -100, 0}; }

// Zero or less keeps the default, each axis on its own: a wall with width 14 becomes 14 by 2 by
// 0.4 m, and a road with length 536 stays 12 m wide. The yaw plays no part, since the size is in
// the piece's own axes.
glm::vec3 PieceSize(const PiecePlacement& piece) {
    glm::vec3 size = LookOf(piece.kind).size;
    if (piece.width > 0) size.x = piece.width;
    if (piece.length > 0) size.z = piece.length;
    if (piece.height > 0) size.y = piece.height;
    return size;
}

glm::vec4 PieceColor(PieceKind kind) { return LookOf(kind).color; }

const char* PieceWord(PieceKind kind) { return LookOf(kind).word; }

// Sets the height to 0 and clears any tilt as well, so a caller that wants another height must set
// it afterwards, as PlacePieces does.
void PlaceAt(GameObject& object, const Pose& pose) {
    object.transform.position = {pose.x, 0, pose.z};
    object.transform.rotation = EulerDegrees(0, pose.yaw, 0);
}

void PlacePieces(Scene& scene, GameObject* parent, const std::string& prefix,
                 std::span<const PiecePlacement> pieces, LayoutBoxLooks* sharedLooks) {
    // One counter per kind, starting at zero for each call. Two calls with the same prefix
    // therefore produce the same names again.
    std::array<int, kLooks.size()> counts{};
    // Used only when no shared looks are passed; it ends with this call, so the next call builds
    // its meshes anew.
    LayoutBoxLooks ownLooks;
    LayoutBoxLooks& looks = sharedLooks ? *sharedLooks : ownLooks;
    for (const PiecePlacement& piece : pieces) {
        // Counting up first makes the numbers start at 1.
        int number = ++counts[static_cast<std::size_t>(piece.kind)];
        GameObject* o =
            scene.CreateObject(prefix + PieceWord(piece.kind) + std::to_string(number), parent);
        glm::vec3 size = PieceSize(piece);
        // Must come before looks.Add, which reads the position to vary parked cars. The height
        // follows on the next line: a cone 0.7 m tall is centred at 0.35, and ground 4 m thick at
        // -2.
        PlaceAt(*o, {piece.x, piece.z, piece.yaw});
        // Pieces stand on the ground; the ground's top face is the zero level.
        o->transform.position.y = piece.kind == PieceKind::Ground ? -size.y / 2 : size.y / 2;
        o->tag = LookOf(piece.kind).tag;
        auto* box = o->AddComponent<LayoutBox>();
        // The box must be filled in before looks.Add, which takes kind, size and colour from it.
        box->kind = piece.kind;
        box->size = size;
        box->color = PieceColor(piece.kind);
        looks.Add(*o, *box, number);
        // Gets the same resolved size as the box, so an overridden width or height applies to the
        // collider as well as to the look.
        AddPieceCollider(*o, piece.kind, size);
    }
}

}  // namespace bd
