#include "content/StuntLayouts.h"

#include <algorithm>

namespace bd {
namespace {

using K = PieceKind;

// A jump is a kicker ramp, a gap and a landing ramp turned round (its high end first); a deck
// starts where its ramp ends, at the same height. Every level is a run from z = -30 along +z.
// {kind, x, z, yaw, width, length}
constexpr PiecePlacement kS0[] = {  // the first jump
    {K::Ramp, 0, 20, 0, 6},
    {K::Ramp, 0, 32, 180, 6},
    {K::Finish, 0, 60}};
constexpr PiecePlacement kS1[] = {  // a corridor, then a jump
    {K::Wall, -3, 20, 90, 30},
    {K::Wall, 3, 20, 90, 30},
    {K::Ramp, 0, 50, 0, 5},
    {K::Ramp, 0, 62, 180, 5},
    {K::Finish, 0, 85}};
constexpr PiecePlacement kS2[] = {  // up onto a deck and down again
    {K::Ramp, 0, 15, 0, 4},
    {K::Platform, 0, 34, 0, 4, 30},
    {K::Ramp, 0, 53, 180, 4},
    {K::Finish, 0, 75}};
constexpr PiecePlacement kS3[] = {  // two jumps
    {K::Ramp, 0, 15, 0, 6},
    {K::Ramp, 0, 28, 180, 6},
    {K::Ramp, 0, 50, 0, 6},
    {K::Ramp, 0, 63, 180, 6},
    {K::Finish, 0, 85}};
constexpr PiecePlacement kS4[] = {  // a slalom between walls, then a jump
    {K::Wall, -5, 25, 90, 40}, {K::Wall, 5, 25, 90, 40}, {K::Barrier, -1.5f, 15},
    {K::Barrier, 1.5f, 25},    {K::Barrier, -1.5f, 35},  {K::Ramp, 0, 60, 0, 6},
    {K::Ramp, 0, 73, 180, 6},  {K::Finish, 0, 95}};
constexpr PiecePlacement kS5[] = {  // a long narrow deck
    {K::Ramp, 0, 15, 0, 3.5f},
    {K::Platform, 0, 39, 0, 3.5f, 40},
    {K::Ramp, 0, 63, 180, 3.5f},
    {K::Finish, 0, 80}};
constexpr PiecePlacement kS6[] = {  // a chicane, then a jump
    {K::Wall, -7, 27.5f, 90, 35},
    {K::Wall, 7, 27.5f, 90, 35},
    {K::Wall, -3, 20, 0, 8},
    {K::Wall, 3, 32, 0, 8},
    {K::Ramp, 0, 58, 0, 6},
    {K::Ramp, 0, 70, 180, 6},
    {K::Finish, 0, 92}};
constexpr PiecePlacement kS7[] = {  // the long jump: full speed needed
    {K::Ramp, 0, 20, 0, 6},
    {K::Ramp, 0, 38, 180, 6},
    {K::Finish, 0, 65}};
constexpr PiecePlacement kS8[] = {  // deck, jump and a narrow gate
    {K::Ramp, 0, 12, 0, 4},      {K::Platform, 0, 26, 0, 4, 20},
    {K::Ramp, 0, 40, 180, 4},    {K::Ramp, 0, 56, 0, 5},
    {K::Ramp, 0, 68, 180, 5},    {K::Wall, -2.5f, 84, 90, 12},
    {K::Wall, 2.5f, 84, 90, 12}, {K::Finish, 0, 100}};
constexpr PiecePlacement kS9[] = {  // the gauntlet: slalom, narrow deck, jump
    {K::Wall, -5, 15, 90, 30},   {K::Wall, 5, 15, 90, 30},  {K::Barrier, -1.5f, 8},
    {K::Barrier, 1.5f, 18},      {K::Ramp, 0, 40, 0, 3.5f}, {K::Platform, 0, 59, 0, 3.5f, 30},
    {K::Ramp, 0, 78, 180, 3.5f}, {K::Ramp, 0, 95, 0, 6},    {K::Ramp, 0, 108, 180, 6},
    {K::Finish, 0, 130}};

constexpr Pose kStart{0, -30, 0};
constexpr StuntLayout kStunts[] = {
    {kStart, kS0}, {kStart, kS1}, {kStart, kS2}, {kStart, kS3}, {kStart, kS4},
    {kStart, kS5}, {kStart, kS6}, {kStart, kS7}, {kStart, kS8}, {kStart, kS9},
};
static_assert(std::size(kStunts) == kStuntLevelCount);

constexpr bool OneFinishEach() {
    for (const StuntLayout& level : kStunts)
        if (std::count_if(level.pieces.begin(), level.pieces.end(),
                          [](const PiecePlacement& p) { return p.kind == K::Finish; }) != 1)
            return false;
    return true;
}
static_assert(OneFinishEach(), "every stunt level ends at exactly one finish");

constexpr PiecePlacement kGround[] = {
    {K::Ground, 0, 50, 0, 200, 320},
    {K::Wall, 0, BoundWallAt(-109.8f), 0, 212, kBoundWall, kBoundWallHeight},
    {K::Wall, 0, BoundWallAt(209.8f), 0, 212, kBoundWall, kBoundWallHeight},
    {K::Wall, BoundWallAt(-99.8f), 50, 90, 332, kBoundWall, kBoundWallHeight},
    {K::Wall, BoundWallAt(99.8f), 50, 90, 332, kBoundWall, kBoundWallHeight}};

}  // namespace

std::span<const StuntLayout> StuntLayouts() { return kStunts; }
std::span<const PiecePlacement> StuntGround() { return kGround; }

}  // namespace bd
