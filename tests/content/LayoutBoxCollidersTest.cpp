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

constexpr PiecePlacement kPieces[] = {
    {PieceKind::Bay, 0, 10},        {PieceKind::Wall, 0, 30, 0, 20}, {PieceKind::Ramp, 20, 0},
    {PieceKind::ParkedCar, -10, 0}, {PieceKind::DriftZone, 0, -60},  {PieceKind::Cone, 5, -5}};

struct PieceCase {
    const char* name;
    bool trigger;
    bool mesh;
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
    EXPECT_NEAR(lo.y, 0.f, 0.05f);  // standing on the ground
    if (GetParam().trigger) {
        EXPECT_NEAR(hi.y, 2.f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PieceBodies,
    ::testing::Values(PieceCase{"T_Bay1", true, false}, PieceCase{"T_DriftZone1", true, false},
                      PieceCase{"T_Wall1", false, false}, PieceCase{"T_ParkedCar1", false, false},
                      PieceCase{"T_Cone1", false, false}, PieceCase{"T_Ramp1", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelPieces, ARampRisesAlongItsLengthAndAWallStopsACar) {
    DrivingFixture f;
    Scene& s = f.LoadGround([](Scene& s) { PlacePieces(s, nullptr, "T_", kPieces); });
    f.Frames(2);
    PhysicsWorld& w = s.physics().world();
    const glm::vec3 ramp = PieceSize({PieceKind::Ramp, 0, 0});
    for (float t : {0.25f, 0.5f, 0.75f}) {
        const float z = -ramp.z / 2 + t * ramp.z;
        auto hit = w.Raycast({20.f, 10.f, z}, {20.f, -1.f, z});
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->point.y, t * ramp.y, 0.02f) << t;
    }
    PlayerVehicle& p = f.Spawn(3, {0.f, 0.f, 15.f});
    f.Drive(p, 1.f, 0.f, false, 4.f);
    EXPECT_LT(p.position().z, 30.f);  // the wall's face is at z = 29.8
    EXPECT_GT(p.position().z, 25.f);
}

}  // namespace
}  // namespace bd
