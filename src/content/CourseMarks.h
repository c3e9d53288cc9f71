#pragma once

#include <span>

#include "content/LevelLayouts.h"

namespace bd {

// Where a parkour course of the city is timed: its start line (a trigger across the run) and
// its finish block, one each per course, in course order.
struct CourseEnds {
    Pose startLine;
    PiecePlacement finish;
};
std::span<const CourseEnds> ParkourEnds();

// The free-driving area's mission point and cash points.
Pose FreeDriveMissionPoint();
std::span<const Pose> FreeDriveCashPoints();

}  // namespace bd
