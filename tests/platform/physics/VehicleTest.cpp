/*
 * Drives simulated cars over mesh ground and checks grip, speed, steering, braking, sleeping,
 * presets, wheel poses and lifetime. Many tests share a fixture that sets one car down and lets it
 * settle; others build their own world when they need different ground, several runs from the same
 * start or another vehicle. Inputs are set before a Simulate call, and results are then read from
 * the vehicle and its wheels. Sideways slip is compared with one shared threshold to tell gripping
 * from sliding. +Z is forward, +X is right, and the front wheels come before the rear ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsTestUtil.h"

namespace bd {
namespace {

// One Simulate(kDt) is one physics step: half of it gives an interpolation alpha of 0.5 in
// WheelPosesFollowTheCar. The loop counts below build on this, such as 60 * 40 steps for 40
// seconds.
constexpr float kDt = 1.f / 60.f;
constexpr float kSkid = 0.14f;  // drift scoring's sliding threshold

// v is a plain pointer looked up from the handle, so it is good only while that vehicle exists in
// world. GoogleTest builds a new fixture for each test, so speeds, presets and switches set in one
// do not reach the next.
struct PhysicsCar : ::testing::Test {
    PhysicsWorld world;
    // Its address is what counts, not its value: the ground carries it as a user pointer, and the
    // wheels hand it back as groundUser.
    int groundTag = 0;
    VehicleHandle car;
    Vehicle* v = nullptr;

    void SetUp() override {
        test::AddMeshGround(world, 600.f, 60, &groundTag);
        car = world.CreateVehicle(VehicleParams{}, {0.f, 0.f, 0.f}, glm::quat(1, 0, 0, 0));
        v = world.GetVehicle(car);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use v
        // without checking it.
        ASSERT_NE(v, nullptr);
        test::Run(world, 0.5f);  // settle on the springs
    }

    // Holds the inputs for `seconds`; returns the largest |sideways slip| seen on the front
    // (wheels 0, 1) and rear (2, 3) wheels.
    std::pair<float, float> Hold(float throttle, float steer, bool handBrake, float seconds) {
        // The maxima start from zero on each call, so Holds made in a row measure separate phases
        // of a drive.
        float front = 0.f, rear = 0.f;
        // Adding 0.5 rounds to the nearest count. 0.7 s should give 42 steps, but plain truncation
        // could give 41 if the float quotient fell just short.
        int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int f = 0; f < frames; ++f) {
            v->SetInputs(throttle, steer, handBrake);
            world.Simulate(kDt);
            for (std::size_t i = 0; i < v->WheelCount(); ++i) {
                float s = std::fabs(v->Wheel(i).sidewaysSlip);
                (i < 2 ? front : rear) = std::max(i < 2 ? front : rear, s);
            }
        }
        return {front, rear};
    }
};

TEST_F(PhysicsCar, RestsOnItsWheels) {
    for (std::size_t i = 0; i < v->WheelCount(); ++i) {
        EXPECT_TRUE(v->Wheel(i).grounded) << i;
        EXPECT_EQ(v->Wheel(i).groundUser, &groundTag);
        // A quarter of the car's weight in newtons. Front and rear loads may differ, as long as no
        // wheel is more than 150 off.
        EXPECT_NEAR(v->Wheel(i).load, VehicleParams{}.mass * 9.81f / 4.f, 150.f);
    }
    EXPECT_NEAR(v->Position().y, 0.f, 0.03f);  // the car root stands on the ground at rest
    EXPECT_LT(v->SpeedKmh(), 0.5f);
}

TEST_F(PhysicsCar, DrivesForwardAndSpeedRises) {
    float last = v->SpeedKmh();
    glm::vec3 start = v->Position();
    for (int second = 0; second < 5; ++second) {
        Hold(1.f, 0.f, false, 1.f);
        float now = v->SpeedKmh();
        // The gain is required in each second, so a car that starts well and then stalls fails
        // even if its final speed is high.
        EXPECT_GT(now, last + 5.f) << "second " << second;
        last = now;
    }
    EXPECT_GT(v->ForwardSpeed(), 0.f);
    EXPECT_GT(v->Position().z - start.z, 50.f);  // +Z is forward
    EXPECT_NEAR(v->Position().x, start.x, 0.05f);
    EXPECT_NEAR(v->SpeedKmh(), v->ForwardSpeed() * 3.6f, 1e-3f);
}

TEST(PhysicsVehicleTopSpeed, StaysNearTheConfiguredMaximum) {
    PhysicsWorld w;
    test::AddMeshGround(w, 2000.f, 80);
    // Starts close to one end of the ground, to leave room for 40 seconds at full throttle.
    Vehicle* c = w.GetVehicle(w.CreateVehicle(VehicleParams{}, {0, 0, -1900}, glm::quat(1, 0, 0, 0)));
    for (int f = 0; f < 60 * 40; ++f) {
        c->SetInputs(1.f, 0.f, false);
        w.Simulate(kDt);
    }
    // A car past the edge would make the speed readings meaningless, so the test stops here.
    // Covering the 3800 m from z = -1900 in 40 s would take an average of 95 m/s, or 342 km/h.
    ASSERT_LT(c->Position().z, 1900.f);  // still on the ground
    EXPECT_GT(c->SpeedKmh(), 150.f);
    EXPECT_LE(c->SpeedKmh(), VehicleParams{}.maxSpeedKmh + 1.f);
}

TEST_F(PhysicsCar, StraightDrivingStaysBelowTheSkidThreshold) {
    auto [front, rear] = Hold(1.f, 0.f, false, 8.f);  // full throttle from standstill
    EXPECT_LT(front, kSkid);
    EXPECT_LT(rear, kSkid);
    auto [front2, rear2] = Hold(0.f, 0.f, false, 2.f);  // coasting
    EXPECT_LT(std::max(front2, rear2), kSkid);
    // Negative throttle acts as a brake while the car still rolls forward, as
    // NegativeThrottleBrakesThenReverses shows.
    auto [front3, rear3] = Hold(-1.f, 0.f, false, 2.f);  // braking hard
    EXPECT_LT(std::max(front3, rear3), kSkid);
}

TEST(PhysicsVehicleStraight, WavyRoadAndAnyHeadingStayBelowTheSkidThreshold) {
    // A road with gentle bumps, the car heading 30 degrees off the axes.
    PhysicsWorld w;
    std::vector<glm::vec3> verts;
    std::vector<std::uint32_t> idx;
    const int cells = 200;
    // 1000 m split into 200 cells puts the vertices 5 m apart. A row therefore has 201 vertices,
    // one more than its cells, which is why the vertex loops run to <= cells.
    const float half = 500.f, step = 2.f * half / cells;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            float px = -half + x * step, pz = -half + z * step;
            verts.emplace_back(px, 0.06f * std::sin(px * 0.9f) * std::cos(pz * 0.7f), pz);
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // i2 and i3 lie one row further along z. For z = 1, x = 2 the corners are 203, 204,
            // 404 and 405. The order i0, i2, i1 makes the faces point up, towards the car.
            std::uint32_t i0 = z * (cells + 1) + x, i1 = i0 + 1, i2 = i0 + cells + 1, i3 = i2 + 1;
            idx.insert(idx.end(), {i0, i2, i1, i1, i2, i3});
        }
    }
    RigidBodyDesc g;
    g.mass = 0.f;
    // The vectors are moved into the collider, so verts and idx must not be read after this line.
    g.collider = ColliderDesc::Mesh(std::move(verts), std::move(idx));
    w.CreateBody(g);
    glm::quat heading = glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0));
    Vehicle* c = w.GetVehicle(w.CreateVehicle(VehicleParams{}, {-150, 0.1f, -250}, heading));
    float worst = 0.f;
    for (int f = 0; f < 60 * 12; ++f) {
        // Nine seconds of full throttle, then three of braking, so the slip limit covers both on
        // the bumps.
        c->SetInputs(f < 60 * 9 ? 1.f : -1.f, 0.f, false);
        w.Simulate(kDt);
        if (f < 30) continue;  // landing
        for (std::size_t i = 0; i < 4; ++i)
            worst = std::max(worst, std::fabs(c->Wheel(i).sidewaysSlip));
    }
    // A heading of 30 degrees points along (0.5, 0.87) in x and z. Going from x = -150 past -50
    // therefore means about 200 m of road.
    EXPECT_GT(c->Position().x, -50.f);  // it went somewhere, along its heading
    EXPECT_LT(worst, kSkid);
}

TEST_F(PhysicsCar, ParkedCarSleepsAndWakesOnInput) {
    test::Run(world, 4.f);
    EXPECT_TRUE(v->ChassisBody()->IsSleeping());
    glm::vec3 p = v->Position();
    test::Run(world, 1.f);
    // The comparison is exact on purpose: a sleeping car must not creep at all, and its wheels
    // must still report the ground.
    EXPECT_EQ(v->Position(), p);
    EXPECT_TRUE(v->Wheel(0).grounded);
    // No call wakes the body explicitly; the throttle input alone has to do it.
    Hold(1.f, 0.f, false, 1.f);
    EXPECT_FALSE(v->ChassisBody()->IsSleeping());
    EXPECT_GT(v->SpeedKmh(), 5.f);
}

TEST_F(PhysicsCar, GentleCorneringStaysBelowTheSkidThreshold) {
    v->SetSpeedAlongHeading(50.f);
    auto [front, rear] = Hold(0.3f, 0.15f, false, 4.f);
    EXPECT_LT(front, kSkid);
    EXPECT_LT(rear, kSkid);
}

TEST_F(PhysicsCar, HandBrakeAtSpeedSlidesTheRear) {
    v->SetSpeedAlongHeading(80.f);
    // The same small steering input with and without the hand brake.
    auto [frontNo, rearNo] = Hold(0.f, 0.25f, false, 0.7f);
    EXPECT_LT(rearNo, kSkid);
    EXPECT_LT(frontNo, kSkid);

    // A fresh world gives the hand brake run the same start as the run above, not the state that
    // run ended in.
    PhysicsWorld other;
    test::AddMeshGround(other, 600.f, 60);
    Vehicle* c =
        other.GetVehicle(other.CreateVehicle(VehicleParams{}, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
    test::Run(other, 0.5f);
    c->SetSpeedAlongHeading(80.f);
    float rear = 0.f;
    float startKmh = c->SpeedKmh();
    // 42 steps are the same 0.7 s as the Hold without the hand brake, so the two slip maxima can
    // be compared.
    for (int f = 0; f < 42; ++f) {
        c->SetInputs(0.f, 0.25f, true);
        other.Simulate(kDt);
        rear = std::max(
            {rear, std::fabs(c->Wheel(2).sidewaysSlip), std::fabs(c->Wheel(3).sidewaysSlip)});
        // The hand brake must hold both rear wheels from the first step on and leave the front
        // wheel free to steer.
        EXPECT_TRUE(c->Wheel(2).locked && c->Wheel(3).locked);
        EXPECT_FALSE(c->Wheel(0).locked);
    }
    EXPECT_GT(rear, kSkid);
    EXPECT_LT(c->SpeedKmh(), startKmh - 5.f);   // and it brakes
    EXPECT_LT(c->Wheel(2).forwardSlip, -0.5f);  // locked wheels slide along the heading too

    // Released, the car gathers itself again.
    for (int f = 0; f < 180; ++f) {
        c->SetInputs(0.f, 0.f, false);
        other.Simulate(kDt);
    }
    // The limit of 0.02 is far below the skid threshold, so after 3 s the slide has to be over and
    // not merely smaller.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_LT(std::fabs(c->Wheel(i).sidewaysSlip), 0.02f);
}

TEST_F(PhysicsCar, HandBrakeStraightStopsTheCarInLine) {
    v->SetSpeedAlongHeading(60.f);
    // Forward is +Z, so atan2(x, z) gives 0 for the starting heading and grows towards +X. The
    // allowed 0.01 rad is about 0.6 degrees.
    float yaw0 = std::atan2(v->Forward().x, v->Forward().z);
    Hold(0.f, 0.f, true, 6.f);
    EXPECT_LT(v->SpeedKmh(), 1.f);
    EXPECT_NEAR(std::atan2(v->Forward().x, v->Forward().z), yaw0, 0.01f);
}

TEST_F(PhysicsCar, HardSteeringAtSpeedSlides) {
    v->SetSpeedAlongHeading(70.f);
    auto [front, rear] = Hold(0.5f, 1.f, false, 1.5f);
    // Taken together with the next check, this means the front wheels are the ones that slide.
    EXPECT_GT(std::max(front, rear), kSkid);
    // The normal preset runs wide at the limit rather than spinning: the rear holds on.
    EXPECT_LT(rear, kSkid);
    // And it turns right (+X) for a positive steer input.
    EXPECT_GT(v->Position().x, 3.f);
    EXPECT_GT(v->Forward().x, 0.2f);
}

TEST_F(PhysicsCar, SteeringLeftTurnsLeft) {
    v->SetSpeedAlongHeading(30.f);
    Hold(0.3f, -1.f, false, 1.5f);
    EXPECT_LT(v->Position().x, -1.f);
    EXPECT_LT(v->Wheel(0).steerAngle, 0.f);
}

TEST_F(PhysicsCar, AckermannTurnsTheInnerWheelMore) {
    Hold(0.2f, 1.f, false, 1.f);  // slow, full lock to the right: the right wheel is inside
    // Wheel 0 is the left front wheel and wheel 1 the right one. On a right turn the right wheel
    // follows the tighter circle and needs the larger angle.
    EXPECT_GT(v->Wheel(1).steerAngle, v->Wheel(0).steerAngle);
    EXPECT_GT(v->Wheel(0).steerAngle, 0.3f);
    // Slow turning at full lock does not count as sliding.
    auto [front, rear] = Hold(0.2f, 1.f, false, 3.f);
    EXPECT_LT(std::max(front, rear), kSkid);
}

TEST_F(PhysicsCar, EngineOffGivesNoAcceleration) {
    v->SetEngineOn(false);
    EXPECT_FALSE(v->EngineOn());
    Hold(1.f, 0.f, false, 3.f);
    EXPECT_LT(v->SpeedKmh(), 0.5f);
    // Exact zero is expected here, since even a small drive force would mean that throttle still
    // reaches the wheels.
    for (std::size_t i = 0; i < v->WheelCount(); ++i) EXPECT_EQ(v->Wheel(i).driveForce, 0.f);

    // Rolling with the engine off, throttle does not push the car on.
    v->SetSpeedAlongHeading(40.f);
    // A short coast lets the car roll freely before its speed is taken as the reference for the
    // next two checks.
    Hold(0.f, 0.f, false, 0.2f);
    float before = v->SpeedKmh();
    Hold(1.f, 0.f, false, 2.f);
    EXPECT_LT(v->SpeedKmh(), before);

    v->SetEngineOn(true);
    Hold(1.f, 0.f, false, 2.f);
    // Beating the earlier speed shows that switching the engine on again restores drive without
    // recreating the car.
    EXPECT_GT(v->SpeedKmh(), before);
}

TEST_F(PhysicsCar, CanDriveFalseIgnoresInputs) {
    v->SetCanDrive(false);
    // Hold sends throttle, steering and hand brake again on each step, so the block has to last,
    // not just clear the inputs once.
    Hold(1.f, 1.f, true, 2.f);
    EXPECT_LT(v->SpeedKmh(), 0.5f);
    EXPECT_EQ(v->Wheel(0).steerAngle, 0.f);
    EXPECT_FALSE(v->Wheel(2).locked);
    v->SetCanDrive(true);
    Hold(1.f, 0.f, false, 2.f);
    EXPECT_GT(v->SpeedKmh(), 10.f);
}

TEST_F(PhysicsCar, NegativeThrottleBrakesThenReverses) {
    v->SetSpeedAlongHeading(50.f);
    Hold(-1.f, 0.f, false, 1.f);
    EXPECT_LT(v->SpeedKmh(), 30.f);
    // After one second the car has lost more than 20 km/h but still rolls forward. The same input
    // then carries on through standstill into reverse.
    EXPECT_GT(v->ForwardSpeed(), 0.f);
    Hold(-1.f, 0.f, false, 6.f);
    EXPECT_LT(v->ForwardSpeed(), -3.f);  // reversing now
    EXPECT_GT(v->SpeedKmh(), 10.f);      // the reading stays positive
    EXPECT_LE(v->SpeedKmh(), VehicleParams{}.maxReverseKmh + 1.f);
    EXPECT_NEAR(v->SpeedKmh(), -v->ForwardSpeed() * 3.6f, 1e-3f);
}

TEST_F(PhysicsCar, SetSpeedAlongHeading) {
    glm::quat yaw90 = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    v->Teleport({10.f, 0.f, 10.f}, yaw90);
    v->SetSpeedAlongHeading(72.f);
    EXPECT_NEAR(v->SpeedKmh(), 72.f, 0.01f);
    // 72 km/h is 72 / 3.6 = 20 m/s. No step runs between setting and reading, so the new velocity
    // must be in place at once.
    EXPECT_NEAR(v->ChassisBody()->Velocity().x, 20.f, 0.01f);  // heading +X after a 90° yaw
    v->SetSpeedAlongHeading(-18.f);
    EXPECT_NEAR(v->SpeedKmh(), 18.f, 0.01f);
    // A negative argument sets the car moving backwards: -18 / 3.6 = -5 m/s, while SpeedKmh stays
    // positive at 18.
    EXPECT_NEAR(v->ForwardSpeed(), -5.f, 0.01f);
}

TEST_F(PhysicsCar, DriftPresetHasLessRearGrip) {
    // Each call builds its own world, so both presets meet the same corner from the same start and
    // the fixture's car plays no part. The function returns the largest rear slip over 120 steps,
    // or 2 s.
    auto manoeuvre = [](int preset) {
        PhysicsWorld w;
        test::AddMeshGround(w, 600.f, 60);
        w.SetBehaviourPreset(preset);
        Vehicle* c = w.GetVehicle(w.CreateVehicle(VehicleParams{}, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
        test::Run(w, 0.5f);
        c->SetSpeedAlongHeading(60.f);
        float rear = 0.f;
        for (int f = 0; f < 120; ++f) {
            c->SetInputs(0.5f, 0.5f, false);
            w.Simulate(kDt);
            rear = std::max(
                {rear, std::fabs(c->Wheel(2).sidewaysSlip), std::fabs(c->Wheel(3).sidewaysSlip)});
        }
        return rear;
    };
    float normal = manoeuvre(0);
    float drift = manoeuvre(2);
    EXPECT_GT(drift, normal * 1.5f);
    EXPECT_LT(normal, kSkid);  // the same corner: the normal car holds, the drift car slides
    EXPECT_GT(drift, kSkid);
}

TEST_F(PhysicsCar, SportPresetIsFaster) {
    auto speedAfter = [](int preset) {
        PhysicsWorld w;
        test::AddMeshGround(w, 600.f, 60);
        w.SetBehaviourPreset(preset);
        Vehicle* c = w.GetVehicle(w.CreateVehicle(VehicleParams{}, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
        // Five seconds at full throttle from standstill, with the same ground and start for both
        // presets.
        for (int f = 0; f < 300; ++f) {
            c->SetInputs(1.f, 0.f, false);
            w.Simulate(kDt);
        }
        return c->SpeedKmh();
    };
    EXPECT_GT(speedAfter(1), speedAfter(0) + 5.f);
}

TEST_F(PhysicsCar, UnknownPresetFallsBackToNormal) {
    // Setting the preset on the world also reaches a car that already exists, which is why v is
    // checked as well.
    world.SetBehaviourPreset(2);
    EXPECT_EQ(world.BehaviourPreset(), 2);
    EXPECT_EQ(v->BehaviourPresetIndex(), 2);
    // Numbers outside the known presets select preset 0 and do not keep the previous one: after 2,
    // asking for 7 gives 0.
    world.SetBehaviourPreset(7);
    EXPECT_EQ(world.BehaviourPreset(), 0);
    EXPECT_EQ(v->BehaviourPresetIndex(), 0);
    v->SetBehaviourPreset(-3);
    EXPECT_EQ(v->BehaviourPresetIndex(), 0);
    EXPECT_STREQ(GetBehaviourPreset(99).name, "normal");
    EXPECT_STREQ(GetBehaviourPreset(1).name, "sport");
    EXPECT_STREQ(GetBehaviourPreset(2).name, "drift");
    Hold(1.f, 0.f, false, 1.f);  // still drives
    EXPECT_GT(v->SpeedKmh(), 5.f);
}

// The setters return false for an unknown number, but what they leave behind differs. Preset and
// controller type go back to their 0 value, while the mobile scheme keeps its last valid choice.
// Callers therefore cannot treat false as "nothing changed" in general.
TEST(PhysicsVehicleSettings, Numbers) {
    VehicleControlSettings s;
    EXPECT_TRUE(s.SetBehaviourPreset(2));
    EXPECT_EQ(s.behaviourPreset, 2);
    EXPECT_FALSE(s.SetBehaviourPreset(5));
    EXPECT_EQ(s.behaviourPreset, 0);
    EXPECT_TRUE(s.SetControllerType(1));
    EXPECT_EQ(s.controllerType, ControllerType::Mobile);
    EXPECT_FALSE(s.SetControllerType(42));
    EXPECT_EQ(s.controllerType, ControllerType::Keyboard);
    EXPECT_TRUE(s.SetMobileScheme(2));
    EXPECT_EQ(s.mobileScheme, MobileScheme::SteeringWheel);
    EXPECT_FALSE(s.SetMobileScheme(4));  // unknown: nothing changes
    EXPECT_EQ(s.mobileScheme, MobileScheme::SteeringWheel);
    EXPECT_FALSE(s.SetMobileScheme(-1));
    EXPECT_EQ(s.mobileScheme, MobileScheme::SteeringWheel);
}

TEST(PhysicsVehicleDeterminism, SameInputsSamePose) {
    // Inputs depend only on the step index, and each run has its own world, so nothing carries
    // over. Throttle, a swinging steer, a half second of hand brake, braking and a loose box give
    // small differences many chances to grow.
    auto run = []() {
        PhysicsWorld w;
        test::AddMeshGround(w, 600.f, 60);
        RigidBodyDesc box;
        box.mass = 50.f;
        box.collider = ColliderDesc::Box({0.5f, 0.5f, 0.5f});
        box.position = {1.f, 0.5f, 25.f};
        w.CreateBody(box);
        Vehicle* c = w.GetVehicle(w.CreateVehicle(VehicleParams{}, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
        for (int f = 0; f < 600; ++f) {
            float t = f * kDt;
            c->SetInputs(t < 6.f ? 1.f : -0.5f, std::sin(t * 1.3f), t > 4.f && t < 4.5f);
            w.Simulate(kDt);
        }
        return std::make_pair(c->Position(), c->Rotation());
    };
    auto a = run();
    auto b = run();
    // Poses are compared bit for bit, without a tolerance. Anything in the simulation that depends
    // on addresses, leftover state or real time could break this.
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second.x, b.second.x);
    EXPECT_EQ(a.second.y, b.second.y);
    EXPECT_EQ(a.second.z, b.second.z);
    EXPECT_EQ(a.second.w, b.second.w);
}

TEST_F(PhysicsCar, WheelPosesFollowTheCar) {
    v->SetSpeedAlongHeading(36.f);
    Hold(0.5f, 0.5f, false, 0.5f);
    for (std::size_t i = 0; i < v->WheelCount(); ++i) {
        // false asks for the pose of the latest step, true for one blended between the last two
        // steps.
        glm::vec3 p = v->WheelPosition(i, false);
        // The wheel centre sits one radius above its contact point.
        EXPECT_NEAR(p.y - v->Wheel(i).contactPoint.y, v->WheelDescription(i).radius, 0.05f);
        // Undoing the car's position and rotation brings the wheel into car space. Only x and z
        // are compared with the connection point, because the suspension moves the wheel in y.
        glm::vec3 local = glm::inverse(v->Rotation()) * (p - v->Position());
        EXPECT_NEAR(local.x, v->WheelDescription(i).connectionPoint.x, 1e-3f);
        EXPECT_NEAR(local.z, v->WheelDescription(i).connectionPoint.z, 1e-3f);
        // Drawn pose: steered heading of the front wheels.
        glm::vec3 axle = v->WheelRotation(i, false) * glm::vec3(1, 0, 0);
        glm::vec3 carRight = v->Rotation() * glm::vec3(1, 0, 0);
        if (i < 2)
            EXPECT_LT(glm::dot(axle, carRight), 0.9999f);
        else
            EXPECT_NEAR(glm::dot(axle, carRight), 1.f, 1e-3f);
        EXPECT_GT(v->Wheel(i).angularVelocity, 10.f);
    }
    // Interpolated poses lie between the last two steps.
    world.Simulate(kDt * 0.5f);
    EXPECT_NEAR(world.InterpolationAlpha(), 0.5f, 1e-4f);
    glm::vec3 a = v->WheelPosition(0, true), b = v->WheelPosition(0, false);
    EXPECT_GT(glm::length(a - b), 0.01f);
    EXPECT_LT(glm::length(a - b), 0.2f);
}

TEST_F(PhysicsCar, WheelsLeaveTheGroundWhenLifted) {
    v->Teleport({0.f, 5.f, 0.f}, glm::quat(1, 0, 0, 0));
    world.Simulate(kDt);
    for (std::size_t i = 0; i < v->WheelCount(); ++i) {
        EXPECT_FALSE(v->Wheel(i).grounded);
        // An airborne wheel must report exactly zero slip; a value kept from its last contact
        // would look like drifting.
        EXPECT_EQ(v->Wheel(i).sidewaysSlip, 0.f);
    }
    EXPECT_FALSE(v->AnyWheelGrounded());
    // Falling 5 m takes about 1 s, which leaves about 2 s for the springs to settle.
    test::Run(world, 3.f);
    EXPECT_TRUE(v->AnyWheelGrounded());
    EXPECT_NEAR(v->Position().y, 0.f, 0.05f);  // landed and settled
}

TEST_F(PhysicsCar, DirectWheelControl) {
    v->SetDirectWheelControl(true);
    v->SetThrottle(1.f);  // ignored in direct mode
    // Run sends no inputs, so the per-wheel values are set once and have to stay in force for the
    // whole run.
    for (std::size_t i = 0; i < 4; ++i) v->SetWheelDrive(i, 1000.f);
    v->SetWheelSteer(0, 0.2f);
    v->SetWheelSteer(1, 0.2f);
    test::Run(world, 2.f);
    EXPECT_GT(v->SpeedKmh(), 10.f);
    EXPECT_NEAR(v->Wheel(0).steerAngle, 0.2f, 1e-6f);
    EXPECT_GT(v->Position().x, 0.5f);
    for (std::size_t i = 0; i < 4; ++i) {
        // The drive force is taken away along with the braking, because otherwise 1000 would go on
        // pushing against the brake.
        v->SetWheelDrive(i, 0.f);
        v->SetWheelBrake(i, 3000.f);
    }
    test::Run(world, 3.f);
    EXPECT_LT(v->SpeedKmh(), 0.5f);
}

TEST(PhysicsVehicleWorld, DestroyVehicleAndChassis) {
    PhysicsWorld w;
    test::AddMeshGround(w, 100.f, 10);
    VehicleHandle a = w.CreateVehicle(VehicleParams{}, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    VehicleHandle b = w.CreateVehicle(VehicleParams{}, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    BodyHandle chassisB = w.GetVehicle(b)->Chassis();
    EXPECT_EQ(w.VehicleOfBody(chassisB), w.GetVehicle(b));
    std::size_t bodies = w.BodyCount();
    w.DestroyVehicle(a);
    EXPECT_EQ(w.GetVehicle(a), nullptr);
    // A vehicle counts as one body, its chassis, so the count falls by exactly one; wheels are not
    // bodies.
    EXPECT_EQ(w.BodyCount(), bodies - 1);
    w.DestroyBody(chassisB);  // destroying a chassis takes its vehicle along
    EXPECT_EQ(w.GetVehicle(b), nullptr);
    EXPECT_EQ(w.BodyCount(), bodies - 2);
    // Steps the world after both removals, so anything still referring to a destroyed car would
    // get used here.
    test::Run(w, 0.5f);
}

TEST(PhysicsVehicleParams, FourWheels) {
    VehicleParams s;
    s.drive = DriveLayout::Front;
    // The order of the list matters to code that indexes wheels: 0 is front left, 1 front right,
    // and 2 and 3 are the rear pair. The front pair steers, the rear pair takes the hand brake,
    // and the drive layout changes only which wheels are driven.
    auto wheels = BuildFourWheels(s);
    ASSERT_EQ(wheels.size(), 4u);
    EXPECT_TRUE(wheels[0].steered && wheels[1].steered);
    EXPECT_FALSE(wheels[2].steered || wheels[3].steered);
    EXPECT_TRUE(wheels[0].driven && !wheels[2].driven);
    EXPECT_TRUE(wheels[2].handBrake && wheels[3].handBrake && !wheels[0].handBrake);
    EXPECT_LT(wheels[0].connectionPoint.x, 0.f);  // left
    EXPECT_GT(wheels[1].connectionPoint.x, 0.f);  // right
    EXPECT_GT(wheels[0].connectionPoint.z, 0.f);  // front
    s.drive = DriveLayout::All;
    for (const auto& w : BuildFourWheels(s)) EXPECT_TRUE(w.driven);
}

TEST(PhysicsVehicleParams, FrontDriveAndAllWheelDriveCarsDrive) {
    for (DriveLayout d : {DriveLayout::Front, DriveLayout::All}) {
        PhysicsWorld w;
        test::AddMeshGround(w, 300.f, 30);
        // Each layout gets new parameters and a new world, so the second car does not start from
        // the state of the first.
        VehicleParams s;
        s.drive = d;
        Vehicle* c = w.GetVehicle(w.CreateVehicle(s, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
        for (int f = 0; f < 180; ++f) {
            c->SetInputs(1.f, 0.f, false);
            w.Simulate(kDt);
        }
        EXPECT_GT(c->SpeedKmh(), 40.f);
    }
}

TEST(PhysicsVehicleTrailer, HitchPullsATrailer) {
    PhysicsWorld w;
    test::AddMeshGround(w, 400.f, 40);
    Vehicle* car = w.GetVehicle(w.CreateVehicle(VehicleParams{}, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
    // A two-wheeled trailer behind the car, hitched 0.4 m behind its rear bumper.
    VehicleParams t;
    t.mass = 400.f;
    t.length = 2.5f;
    t.width = 1.6f;
    t.height = 1.2f;
    t.engineForce = 0.f;
    // Built after the dimensions are set, so that the wheels are made from the trailer's values
    // and not from the defaults.
    t.wheels = BuildFourWheels(t);
    // Indices 0 and 1 are the front pair. After the erase the former rear wheels become 0 and 1.
    t.wheels.erase(t.wheels.begin(), t.wheels.begin() + 2);  // keep the rear pair
    for (auto& wd : t.wheels) {
        // Puts the axle under the middle of the trailer, since the rear pair was placed for a
        // four-wheeled body.
        wd.connectionPoint.z = 0.f;
        wd.stiffness *= 2.f;  // two wheels carry the trailer's share
        wd.handBrake = false;
    }
    float carBack = -VehicleParams{}.length * 0.5f - 0.4f;
    // Chosen so that both anchors start at the same point. The trailer's own anchor is 1.25 + 0.2
    // = 1.45 ahead of its centre. With a car 4 m long, carBack is -2.4 and trailerZ is -3.85, and
    // -3.85 + 1.45 is -2.4 again. Anchors that started apart would make the joint pull at once.
    float trailerZ = carBack - 0.2f - t.length * 0.5f;
    Vehicle* trailer = w.GetVehicle(w.CreateVehicle(t, {0, 0, trailerZ}, glm::quat(1, 0, 0, 0)));
    JointHandle hitch = w.CreatePointJoint(car->Chassis(), trailer->Chassis(), {0, 0.5f, carBack},
                                           {0, 0.5f, t.length * 0.5f + 0.2f});
    ASSERT_TRUE(hitch.Valid());
    for (int f = 0; f < 300; ++f) {
        car->SetInputs(0.6f, 0.f, false);
        w.Simulate(kDt);
    }
    EXPECT_GT(car->SpeedKmh(), 20.f);
    EXPECT_NEAR(trailer->SpeedKmh(), car->SpeedKmh(), 3.f);
    float gap = car->Position().z - trailer->Position().z;
    // The car started at z = 0, so -trailerZ is the spacing at the start, and the hitch has to
    // keep it while pulling.
    EXPECT_NEAR(gap, -trailerZ, 0.3f);
    w.DestroyJoint(hitch);
    EXPECT_FALSE(w.JointExists(hitch));
    test::Run(w, 2.f);
    // The trailer has no engine force, so once released it must fall behind the car's speed.
    EXPECT_LT(trailer->SpeedKmh(), car->SpeedKmh());
}

}  // namespace
}  // namespace bd
