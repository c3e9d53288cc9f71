/*
 * Drives simulated cars on flat ground and checks how they respond to throttle, steering, hand
 * brake, gear, presets and placement. Each test builds its own fixture, loads the ground and then
 * spawns a car, which has settled by the time it is returned. Inputs come either from an override
 * on the controller or from the engine's input axes and keys, and results are read back after
 * stepping frames. Sliding is judged by the largest sideways slip seen on any one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "platform/vehicle/DrivingFixture.h"

namespace bd {
namespace {

using test::DrivingFixture;

// Largest |sideways slip| of the rear wheels over `seconds` of holding the inputs.
float MaxRearSlip(DrivingFixture& f, PlayerVehicle& p, float throttle, float steer, bool handBrake,
                  float seconds) {
    auto wheels = p.controller()->wheels();
    float worst = 0.f;
    p.controller()->SetOverride(throttle, steer, handBrake);
    for (int i = 0; i < static_cast<int>(seconds / DrivingFixture::kDt); ++i) {
        // Stepping one frame at a time matters because a slide can peak and fade before the period
        // ends.
        f.Frames(1);
        for (WheelCollider* w : wheels) {
            WheelHit hit;
            // The wheels the hand brake acts on are taken as the rear ones. A wheel off the ground
            // has no contact to report and is skipped.
            if (w->handBrake && w->GetGroundHit(hit))
                worst = std::max(worst, std::fabs(hit.sidewaysSlip));
        }
    }
    p.controller()->ClearOverride();
    return worst;
}

// The parameter is the car number, from which the fixture builds the template name, such as
// "3_Car".
class EveryCar : public ::testing::TestWithParam<int> {};

TEST_P(EveryCar, SpawnedOnFlatGroundDrivesForwardAndItsSpeedRises) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(GetParam());
    EXPECT_TRUE(p.engineOn);
    EXPECT_LT(p.speedKmh(), 0.5f);
    EXPECT_NEAR(p.position().y, 0.f, 0.05f);
    const glm::vec3 start = p.position();
    f.Drive(p, 1.f, 0.f, false, 1.f);
    // Saved as a number because the next drive changes the reading. The car must pass 5 km/h in
    // the first second and gain over 5 more in the next two.
    const float after1 = p.speedKmh();
    f.Drive(p, 1.f, 0.f, false, 2.f);
    EXPECT_GT(after1, 5.f);
    EXPECT_GT(p.speedKmh(), after1 + 5.f);
    EXPECT_GT(p.position().z - start.z, 10.f);
    // At yaw 0 the car heads along +Z, so with no steering x should hardly move.
    EXPECT_NEAR(p.position().x, start.x, 0.5f);
    EXPECT_EQ(DashboardSpeedKmh(f.scene()), p.speedKmh());
}

TEST_P(EveryCar, StraightDrivingStaysBelowTheSkidThresholdAndTheHandBrakeAtSpeedSlides) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(GetParam());
    EXPECT_LT(MaxRearSlip(f, p, 1.f, 0.f, false, 3.f), 0.14f);
    // Setting the speed gives every car the same 70 km/h for the hand brake part, whatever it
    // reached in the straight run.
    p.SetSpeedKmh(70.f);
    EXPECT_GT(MaxRearSlip(f, p, 0.f, 0.6f, true, 1.5f), 0.14f);
}

// The range leaves out its end, so the cars are 0 to 15 and the test names end in car0 to car15.
INSTANTIATE_TEST_SUITE_P(Templates, EveryCar, ::testing::Range(0, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "car" + std::to_string(info.param);
                         });

TEST(VehicleLayer, HardCorneringAtSpeedSlides) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(4);
    p.SetSpeedKmh(90.f);
    auto wheels = p.controller()->wheels();
    float worst = 0.f;
    p.controller()->SetOverride(1.f, 1.f, false);
    for (int i = 0; i < 90; ++i) {
        f.Frames(1);
        // Unlike MaxRearSlip, this takes every wheel, since in hard cornering the front ones may
        // be the first to slide.
        for (WheelCollider* w : wheels) {
            WheelHit hit;
            if (w->GetGroundHit(hit)) worst = std::max(worst, std::fabs(hit.sidewaysSlip));
        }
    }
    EXPECT_GT(worst, 0.14f);
}

TEST(VehicleLayer, DriftPresetGivesLessRearGripThanNormal) {
    float slip[2];
    int preset[2] = {0, 2};
    for (int i = 0; i < 2; ++i) {
        // A new fixture for each preset gives both runs the same start, so the difference in slip
        // comes from the preset alone.
        DrivingFixture f;
        f.LoadGround([](Scene& s) { s.CreateObject("Switch")->AddComponent<BehaviourSwitch>(); });
        PlayerVehicle& p = f.Spawn(6);
        // The car already exists here, so the change has to reach it while it is in the scene.
        f.scene().FindObjectOfType<BehaviourSwitch>()->SetPreset(preset[i]);
        EXPECT_EQ(p.preset(), preset[i]);
        p.SetSpeedKmh(60.f);
        slip[i] = MaxRearSlip(f, p, 0.3f, 0.5f, false, 2.f);
    }
    // The margin is relative: a normal slip of 0.20 would need more than 0.22 with the other
    // preset.
    EXPECT_GT(slip[1], slip[0] * 1.1f);
}

TEST(VehicleLayer, PresetSetWithTheSceneReachesTheCarAndUnknownPresetsDriveAsNormal) {
    DrivingFixture f;
    // The preset is set while the scene is built, before there is a car, so the car must pick it
    // up when it spawns.
    f.LoadGround(
        [](Scene& s) { s.CreateObject("Switch")->AddComponent<BehaviourSwitch>()->preset = 1; });
    PlayerVehicle& p = f.Spawn(0);
    EXPECT_EQ(p.preset(), 1);
    auto* sw = f.scene().FindObjectOfType<BehaviourSwitch>();
    sw->SetPreset(9);
    EXPECT_EQ(p.preset(), 0);
    sw->SetMobileScheme(2);
    // Out-of-range values are handled in two ways: a bad scheme is ignored and 2 stays, while a
    // bad controller type falls back to 0.
    sw->SetMobileScheme(4);
    EXPECT_EQ(sw->mobileScheme, 2);
    sw->SetControllerType(1);
    EXPECT_EQ(sw->controllerType, 1);
    sw->SetControllerType(-1);
    EXPECT_EQ(sw->controllerType, 0);
}

TEST(VehicleLayer, EngineOffOrDrivingForbiddenGivesNoDrive) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(3);
    p.StopEngine();
    f.Drive(p, 1.f, 0.f, false, 1.f);
    EXPECT_LT(p.speedKmh(), 0.5f);
    // The engine is started again before driving is forbidden, so each cause is tested alone. The
    // last drive shows that lifting both brings the drive back.
    p.StartEngine();
    p.SetCanDrive(false);
    f.Drive(p, 1.f, 0.f, false, 1.f);
    EXPECT_LT(p.speedKmh(), 0.5f);
    p.SetCanDrive(true);
    f.Drive(p, 1.f, 0.f, false, 1.f);
    EXPECT_GT(p.speedKmh(), 5.f);
}

TEST(VehicleLayer, KeyboardDrivesAndSpaceHoldsTheHandBrake) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(2);
    // No override is set here, so the inputs have to reach the controller through the engine's
    // axes and keys.
    f.engine.input.SetAxis("Vertical", 1.f);
    f.engine.input.SetAxis("Horizontal", -1.f);
    f.Frames(60);
    EXPECT_GT(p.speedKmh(), 5.f);
    EXPECT_LT(p.position().x, -0.05f);  // steered left
    EXPECT_EQ(p.controller()->steer, -1.f);
    f.engine.input.SetAxis("Vertical", 0.f);
    f.engine.input.SetKey("space", true);
    f.Frames(2);
    EXPECT_TRUE(p.controller()->handBrake);
}

TEST(VehicleLayer, ReverseGearDrivesBackwardsAndTheSpeedReadingStaysPositive) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(1);
    f.engine.input.SetKey("r", true);
    f.Frames(1);
    // Held for one frame and released, the key acts as a single press; the gear must stay in
    // reverse for the 90 frames that follow.
    f.engine.input.SetKey("r", false);
    f.engine.input.SetAxis("Vertical", 1.f);
    f.Frames(90);
    EXPECT_TRUE(p.controller()->reversing);
    EXPECT_LT(p.position().z, -0.5f);
    EXPECT_GT(p.speedKmh(), 2.f);
}

TEST(VehicleLayer, SpeedSetAlongTheHeadingAndPlacing) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(5, {10.f, 0.f, 0.f}, 90.f);
    // 36 km/h is 10 m/s. At yaw 90 all of it should lie along +X, and the bound of 9 below allows
    // for some loss in one frame.
    p.SetSpeedKmh(36.f);
    EXPECT_NEAR(p.speedKmh(), 36.f, 0.01f);
    f.Frames(1);
    auto* rb = p.gameObject().GetComponent<Rigidbody>();
    EXPECT_GT(rb->velocity().x, 9.f);  // heading +X
    // Placing must also drop the old motion: at 10 m/s the car would be well away from the new
    // spot after 20 frames.
    p.Place({-20.f, 0.f, 5.f}, EulerDegrees(0.f, 0.f, 0.f));
    f.Frames(20);
    EXPECT_NEAR(p.position().x, -20.f, 0.1f);
    EXPECT_NEAR(p.position().z, 5.f, 0.3f);
    EXPECT_LT(p.speedKmh(), 1.f);
}

TEST(VehicleLayer, ActivePlayerVehicleIsTheShownCar) {
    DrivingFixture f;
    f.LoadGround();
    EXPECT_EQ(ActivePlayerVehicle(f.scene()), nullptr);
    EXPECT_EQ(DashboardSpeedKmh(f.scene()), 0.f);
    PlayerVehicle& p = f.Spawn(0);
    EXPECT_EQ(ActivePlayerVehicle(f.scene()), &p);
    // The car still exists but is inactive, and that alone stops it from counting as the player's.
    p.gameObject().SetActive(false);
    EXPECT_EQ(ActivePlayerVehicle(f.scene()), nullptr);
    // Called directly because the fixture's Spawn passes a null result to Require, while here null
    // is the expected answer.
    EXPECT_EQ(SpawnPlayerVehicle(f.scene(), "99_Car", {}, {}), nullptr);
}

TEST(VehicleLayer, SameInputsWithAFixedFrameTimeGiveTheSamePose) {
    auto run = [] {
        DrivingFixture f;
        f.LoadGround();
        PlayerVehicle& p = f.Spawn(8);
        f.Drive(p, 1.f, 0.3f, false, 2.f);
        f.Drive(p, 0.5f, -0.8f, true, 1.f);
        // The pose is copied into the pair, so it outlives the fixture that ends with this call.
        return std::make_pair(p.position(), p.rotation());
    };
    auto a = run();
    auto b = run();
    // Exact equality is intended: a tolerance would hide small differences between runs that grow
    // over a longer drive.
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
}

}  // namespace
}  // namespace bd
