/*
 * Checks the search for a place on the road and the stepping along it, as plain geometry without a
 * scene. A patch has a centre, a rotation and half its width and length, its length running along
 * its own z axis. NearestRoadSpot gives a position and a rotation, which AlongRoad then moves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "play/reset/RoadSpot.h"

namespace bd {
namespace {

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

glm::vec3 Forward(const RoadSpot& s) { return s.rotation * glm::vec3(0, 0, 1); }

// Two roads: one 12 m wide running along z through the origin, one 8 m wide along x at z 100
// (its patch turned a quarter round), and a square at y 5.
const std::vector<RoadPatch> kRoads{
    {{0, 0.05f, 0}, Yaw(0), {6, 200}},
    {{50, 0.05f, 100}, Yaw(90), {4, 60}},
    {{300, 5, 300}, Yaw(0), {1, 1}},
};

TEST(RoadSpot, TheNearestPointOnALaneOfTheNearestRoadFacingAlongIt) {
    struct Case {
        const char* what;
        glm::vec3 from, heading, at, facing;
    };
    // The 3 m passed below keeps the spot that far inside the edges. From x 20 the half width of 6
    // gives x 3, and from z -260 the half length of 200 gives z -197. The turned road, 4 m to each
    // side of z 100, gives z 101. A patch with a half size of 1 has no room for the margin, so its
    // centre is used.
    const Case cases[] = {
        {"beside the first road, heading across it",
         {20, 0, 10},
         {1, 0, 0},
         {3, 0.05f, 10},
         {0, 0, 1}},
        {"on it, facing back", {-1, 0, -30}, {0.2f, 0, -1}, {-1, 0.05f, -30}, {0, 0, -1}},
        {"beyond its end", {0, 0, -260}, {0, 0, 1}, {0, 0.05f, -197}, {0, 0, 1}},
        {"next to the turned road, heading west",
         {60, 0, 112},
         {-1, 0, 0},
         {60, 0.05f, 101},
         {-1, 0, 0}},
        {"on a patch narrower than the lanes", {299, 5, 300}, {0, 0, 1}, {300, 5, 300}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto spot = NearestRoadSpot(kRoads, c.from, c.heading, 3.f);
        ASSERT_TRUE(spot);
        EXPECT_LT(glm::distance(spot->position, c.at), 1e-3f);
        EXPECT_GT(glm::dot(Forward(*spot), c.facing), 0.999f);
        EXPECT_NEAR(glm::length(spot->rotation), 1.f, 1e-5f);
    }
    // With no roads the result is empty, so callers must test it before use.
    EXPECT_FALSE(NearestRoadSpot({}, {0, 0, 0}, {0, 0, 1}, 3.f));
}

TEST(RoadSpot, StepsAlongItsRoadAndStopsShortOfTheEnds) {
    auto spot = NearestRoadSpot(kRoads, {2, 0, 190}, {0, 0, -1}, 3.f);
    ASSERT_TRUE(spot);
    // Facing -z: ahead is towards -z.
    EXPECT_LT(glm::distance(AlongRoad(*spot, 8, 2.5f).position, glm::vec3(2, 0.05f, 182)), 1e-3f);
    // 30 m back from z 190 would be z 220, past the end at 200, so the step stops 2.5 m short of
    // it.
    EXPECT_LT(glm::distance(AlongRoad(*spot, -30, 2.5f).position, glm::vec3(2, 0.05f, 197.5f)),
              1e-3f);
    EXPECT_EQ(AlongRoad(*spot, -30, 2.5f).rotation, spot->rotation);
}

}  // namespace
}  // namespace bd
