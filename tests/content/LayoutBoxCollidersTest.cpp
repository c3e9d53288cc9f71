/*
 * Checks the physics side of placed level pieces, first at rest and then against moving cars.
 * PlacePieces fills the scene while the ground loads, and the tests find the pieces by name, cast
 * rays at them or drive into them. The parameterised test covers the collider of one piece of each
 * listed kind, and the later tests cover the slope of the ramp and walls that must hold a car.
 */
#include <gtest/gtest.h>

#include "content/LevelLayouts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"
#include "platform/vehicle/DrivingFixture.h"

namespace bd {
namespace {

using test::DrivingFixture;

// The tests look pieces up as prefix, kind and a number from 1, such as T_Wall1. The places matter
// too: the ramp test casts its rays at x = 20, and the car is driven at the wall at z = 30.
constexpr PiecePlacement kPieces[] = {
    {PieceKind::Bay, 0, 10},        {PieceKind::Wall, 0, 30, 0, 20}, {PieceKind::Ramp, 20, 0},
    {PieceKind::ParkedCar, -10, 0}, {PieceKind::DriftZone, 0, -60},  {PieceKind::Cone, 5, -5}};

struct PieceCase {
    const char* name;
    bool trigger;
    bool mesh;
    float bottom = 0.f;  // of its collider: walls and buildings reach 10 m under the ground
};

class PieceBodies : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PieceBodies, EachPieceKindGetsItsBody) {
    DrivingFixture f;
    Scene& s = f.LoadGround([](Scene& s) { PlacePieces(s, nullptr, "T_", kPieces); });
    GameObject* o = s.Find(GetParam().name);
    ASSERT_NE(o, nullptr);
    auto* c = o->GetComponent<Collider>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->isTrigger, GetParam().trigger);
    EXPECT_EQ(dynamic_cast<MeshCollider*>(c) != nullptr, GetParam().mesh);
    glm::vec3 lo, hi;
    ASSERT_TRUE(c->WorldBounds(lo, hi));
    EXPECT_NEAR(lo.y, GetParam().bottom, 0.05f);  // standing on the ground, or in it
    // Trigger volumes must reach 2 m above the ground; solid pieces have no height check here.
    if (GetParam().trigger) {
        EXPECT_NEAR(hi.y, 2.f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PieceBodies,
                         ::testing::Values(PieceCase{"T_Bay1", true, false},
                                           PieceCase{"T_DriftZone1", true, false},
                                           PieceCase{"T_Wall1", false, false, -10.f},
                                           PieceCase{"T_ParkedCar1", false, false},
                                           PieceCase{"T_Cone1", false, false},
                                           PieceCase{"T_Ramp1", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelPieces, ARampRisesAlongItsLengthAndAWallStopsACar) {
    DrivingFixture f;
    Scene& s = f.LoadGround([](Scene& s) { PlacePieces(s, nullptr, "T_", kPieces); });
    f.Frames(2);
    PhysicsWorld& w = s.physics().world();
    const glm::vec3 ramp = PieceSize({PieceKind::Ramp, 0, 0});
    for (float t : {0.25f, 0.5f, 0.75f}) {
        // Walks along the ramp from its low end at negative z. At t = 0.25 the ray falls a quarter
        // of the length from that end, where the surface must be at a quarter of the ramp's
        // height.
        const float z = -ramp.z / 2 + t * ramp.z;
        auto hit = w.Raycast({20.f, 10.f, z}, {20.f, -1.f, z});
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->point.y, t * ramp.y, 0.02f) << t;
    }
    PlayerVehicle& p = f.Spawn(3, {0.f, 0.f, 15.f});
    f.Drive(p, 1.f, 0.f, false, 4.f);
    EXPECT_LT(p.position().z, 30.f);  // the wall's face is at z = 29.8
    // Shows that the car got close to the wall from its start at z = 15; a car that stayed put
    // would pass the check above.
    EXPECT_GT(p.position().z, 25.f);
}

// A car far over its top speed, 330 km/h (1.5 m a physics step), driven into the wall round
// a scene at any angle stops at it: it neither passes through nor is pushed under or over.
TEST(LevelPieces, TheWallRoundASceneHoldsACarAtAnySpeedAndAngle) {
    // The wall has to be long for the slanted runs: at 60 degrees a car covers about 104 m
    // sideways before it is 59.8 m ahead, still within the 200 m on either side of the middle.
    constexpr PiecePlacement kBound[] = {
        {PieceKind::Wall, 0, BoundWallAt(59.8f), 0, 400, kBoundWall, kBoundWallHeight}};
    for (int car : {0, 8, 15}) {
        for (float yaw : {0.f, 10.f, 30.f, 60.f}) {
            SCOPED_TRACE("car " + std::to_string(car) + " at " + std::to_string(yaw) + " degrees");
            DrivingFixture f;
            f.LoadGround([&](Scene& s) { PlacePieces(s, nullptr, "B_", kBound); });
            PlayerVehicle& p = f.Spawn(car, {0.f, 0.f, 0.f}, yaw);
            p.SetSpeedKmh(330.f);
            f.Drive(p, 1.f, 0.f, false, 2.f);
            EXPECT_LT(p.position().z, 59.8f);
            EXPECT_GT(p.position().y, -0.5f);
            EXPECT_LT(p.position().y, 1.f);
        }
    }
}

}  // namespace
}  // namespace bd
