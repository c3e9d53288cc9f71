/*
 * Checks a component that swaps the player's car for one chosen from a list, and passes control
 * settings on to the vehicle layer. Bench builds a scene with or without a car and a camera, and
 * the component spawns its selected car once as the scene starts, so each test begins after that
 * first swap. The place comes from the current car, else from the camera, else from the origin.
 * Selecting an index does nothing visible until Spawn is called.
 */
#include <gtest/gtest.h>

#include "content/CarTemplates.h"
#include "platform/Transform.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/spawn/SpawnTest.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct Bench {
    test::SceneFixture f;
    SpawnTest* test = nullptr;
    BehaviourSwitch* layer = nullptr;

    Bench(bool withCar, bool withCamera, int index = 1) {
        // Comes before the load, which already spawns cars by template name.
        RegisterCarTemplates(f.engine);
        f.Load([&](Scene& s) {
            layer = s.CreateObject("BehaviourSwitch")->AddComponent<BehaviourSwitch>();
            if (withCamera) {
                GameObject* cam = s.CreateObject("MainCamera");
                cam->tag = "MainCamera";
                cam->transform.position = {3.f, 2.f, -6.f};
                // Pitch and yaw both differ from zero, so a test can tell which of them the
                // spawned car takes over.
                cam->transform.rotation = EulerDegrees(20.f, 90.f, 0.f);
            }
            if (withCar)
                SpawnPlayerVehicle(s, "0_Car", {5.f, 0.5f, 7.f}, EulerDegrees(0.f, 40.f, 0.f));
            test = s.CreateObject("SpawnTest")->AddComponent<SpawnTest>();
            // Fills the list with 0_Car to 2_Car, so the valid indexes are 0 to 2.
            for (int n = 0; n < 3; ++n)
                test->selectableVehicles.push_back(std::to_string(n) + "_Car");
            test->selectedVehicleIndex = index;
        });
    }
    // Looked up anew on each call, because a spawn replaces the car and a kept pointer would go
    // stale.
    PlayerVehicle* car() { return ActivePlayerVehicle(f.scene()); }
};

TEST(SpawnTest, RespawnsTheChosenCarWhereTheCurrentOneStands) {
    Bench b(true, true);
    ASSERT_NE(b.car(), nullptr);
    // The scene was built with 0_Car, so this name shows that the swap has taken place.
    EXPECT_EQ(b.car()->gameObject().name, "1_Car") << "the start-up spawn";
    EXPECT_NEAR(b.car()->position().x, 5.f, 0.05f);
    EXPECT_NEAR(b.car()->position().z, 7.f, 0.05f);
    b.test->SelectVehicle(2);
    b.test->Spawn();
    // A frame is run before counting, so that the old car is gone and just one remains.
    b.f.Frames(1);
    EXPECT_EQ(b.f.scene().FindObjectsOfType<PlayerVehicle>().size(), 1u);
    EXPECT_EQ(b.car()->gameObject().name, "2_Car");
    EXPECT_NEAR(b.car()->position().x, 5.f, 0.05f);
    EXPECT_TRUE(b.car()->engineOn);
}

TEST(SpawnTest, WithoutACarItSpawnsAtTheCameraFacingItsHeading) {
    Bench b(false, true);
    ASSERT_NE(b.car(), nullptr);
    EXPECT_NEAR(b.car()->position().x, 3.f, 0.05f);
    const glm::vec3 forward = b.car()->gameObject().transform.rotation * glm::vec3(0, 0, 1);
    // A yaw of 90 degrees turns +z into +x. Had the 20 degree pitch been kept, forward.y would be
    // about -0.34 instead of 0.
    EXPECT_NEAR(forward.x, 1.f, 1e-3f) << "the camera's heading, not its pitch";
    EXPECT_NEAR(forward.y, 0.f, 1e-3f);
}

// With neither a car nor a camera the place is the origin with an all-zero rotation, which
// is no rotation at all: the car is put upright facing ahead instead of with a broken pose.
TEST(SpawnTest, WithNeitherItSpawnsAtTheOriginUpright) {
    Bench b(false, false);
    ASSERT_NE(b.car(), nullptr);
    EXPECT_NEAR(glm::length(glm::vec2(b.car()->position().x, b.car()->position().z)), 0.f, 0.05f);
    const glm::quat q = b.car()->gameObject().transform.rotation;
    // A rotation has to have length 1; an all-zero one would give 0 here.
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.f, 1e-4f);
    // Half a second of simulation, since a broken pose would soon turn the position into something
    // not finite.
    b.f.Frames(30);
    EXPECT_TRUE(std::isfinite(b.car()->position().y));
}

TEST(SpawnTest, AnIndexOutsideTheListSpawnsNothing) {
    Bench b(true, false, 0);
    // Compares the object's address, so even a new car of the same name would be noticed.
    GameObject* before = &b.car()->gameObject();
    // One below the list, the first index past its end and one far beyond.
    for (int bad : {-1, 3, 99}) {
        b.test->SelectVehicle(bad);
        b.test->Spawn();
    }
    b.f.Frames(1);
    EXPECT_EQ(&b.car()->gameObject(), before);
}

TEST(SpawnTest, PassesPresetControllerAndMobileSchemeToTheVehicleLayer) {
    Bench b(true, false);
    b.test->SetBehavior(2);
    EXPECT_EQ(b.layer->preset, 0) << "only InitBehavior asks for it";
    b.test->InitBehavior();
    EXPECT_EQ(b.layer->preset, 2);
    b.test->SetController(2);
    EXPECT_EQ(b.layer->controllerType, 2);
    b.test->SetMobileController(3);
    EXPECT_EQ(b.layer->mobileScheme, 3);
    // The accepted 3 must survive both values, as 4 and -1 lie outside the range and are ignored.
    b.test->SetMobileController(4);
    b.test->SetMobileController(-1);
    EXPECT_EQ(b.layer->mobileScheme, 3);
}

}  // namespace
}  // namespace bd
