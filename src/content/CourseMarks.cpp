#include "content/CourseMarks.h"

#include <array>

namespace bd {
namespace {

using K = PieceKind;

// The parkour courses run along +x between x 155 and 204 on rows 35 m apart.
constexpr float kRows[] = {-157.5f, -122.5f, -87.5f, -52.5f, -17.5f,
                           17.5f,   52.5f,   87.5f,  122.5f, 157.5f};
static_assert(std::size(kRows) == kParkourLevelCount);
constexpr float kStartX = 148, kFinishX = 212;

constexpr std::array<CourseEnds, kParkourLevelCount> MakeEnds() {
    std::array<CourseEnds, kParkourLevelCount> ends{};
    for (std::size_t i = 0; i < ends.size(); ++i)
        ends[i] = {{kStartX, kRows[i], 90}, {K::Finish, kFinishX, kRows[i], 90}};
    return ends;
}
constexpr auto kEnds = MakeEnds();

// Beside the road from the start, and out by the ramps, cones and buildings.
constexpr Pose kMission{12, -80, 0};
constexpr Pose kCash[] = {{-8, -60, 0}, {30, 20, 0}, {-40, 10, 0}, {60, -40, 0}, {0, 100, 0}};

}  // namespace

std::span<const CourseEnds> ParkourEnds() { return kEnds; }
Pose FreeDriveMissionPoint() { return kMission; }
std::span<const Pose> FreeDriveCashPoints() { return kCash; }

}  // namespace bd
