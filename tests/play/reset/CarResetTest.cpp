/*
 * Checks when a stuck car is put back at its starting place, and that a key does the same at once.
 * Rig loads the ground with the reset component, spawns the car and counts resets from the engine
 * log. The tests place the car in a bad or good pose, run frames at 60 a second and compare the
 * count.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/vehicle/DrivingFixture.h"
#include "play/reset/CarReset.h"

namespace bd {
namespace {

using test::DrivingFixture;

const glm::quat kOnItsRoof = glm::angleAxis(glm::radians(180.f), glm::vec3(0, 0, 1));

// Height of the car's own up axis: 1 when upright, -1 on its roof.
float UpY(const PlayerVehicle& p) { return (p.rotation() * glm::vec3(0, 1, 0)).y; }

struct Rig {
    DrivingFixture f;
    CarReset* reset = nullptr;
    PlayerVehicle* car = nullptr;

    Rig() {
        f.LoadGround(
            [this](Scene& s) { reset = s.CreateObject("CarReset")->AddComponent<CarReset>(); });
        car = &f.Spawn(0, {5, 0, 5}, 30);
    }
    int Resets() const {
        std::uint64_t next = 0;
        int n = 0;
        // Reads the log from its beginning, so the count covers the whole test so far.
        for (const auto& line : f.engine.log.Since(0, &next)) n += line == "Car reset";
        return n;
    }
};

// Without roads the car goes back to where it first stood, upright and at rest.
TEST(CarReset, AStuckCarIsResetAfterThreeSecondsOnlyWhileItMayDriveAndStaysStuck) {
    Rig r;
    r.car->Place({40, 1, 40}, kOnItsRoof);
    r.f.Frames(120);  // two seconds on its roof
    EXPECT_EQ(r.Resets(), 0);
    r.car->Place({40, 0.2f, 40}, EulerDegrees(0, 0, 0));  // righted: the count starts again
    r.f.Frames(30);
    r.car->Place({40, 1, 40}, kOnItsRoof);
    // Another 2.5 s. Together with the first two seconds it would pass three if righting the car
    // had not cleared the count.
    r.f.Frames(150);
    EXPECT_EQ(r.Resets(), 0);
    r.car->SetCanDrive(false);  // a countdown or a result on the screen
    r.f.Frames(240);
    EXPECT_EQ(r.Resets(), 0);
    r.car->SetCanDrive(true);
    // Just over three seconds, enough even if the count starts again from zero once driving is
    // allowed.
    r.f.Frames(185);
    EXPECT_EQ(r.Resets(), 1);
    EXPECT_LT(glm::distance(r.car->position(), glm::vec3(5, 0, 5)), 0.2f);
    EXPECT_GT(UpY(*r.car), 0.99f);

    r.car->Place({0, -20, 0}, EulerDegrees(0, 0, 0));  // fallen through the world
    r.f.Frames(185);
    EXPECT_EQ(r.Resets(), 2);
    EXPECT_GT(r.car->position().y, -0.5f);
}

TEST(CarReset, TheKeyResetsAtOnceButNotWhilePaused) {
    Rig r;
    // Upright and on the ground, so only the key can cause a reset here.
    r.car->Place({30, 0.2f, 30}, EulerDegrees(0, 90, 0));
    r.f.engine.time.timeScale = 0;
    r.f.engine.input.SetKey("backspace", true);
    // The key has to be held through a frame to be seen.
    r.f.Frames(1);
    r.f.engine.input.SetKey("backspace", false);
    r.f.Frames(1);
    EXPECT_EQ(r.Resets(), 0);
    r.f.engine.time.timeScale = 1;
    r.f.engine.input.SetKey("backspace", true);
    r.f.Frames(1);
    r.f.engine.input.SetKey("backspace", false);
    EXPECT_EQ(r.Resets(), 1);
    EXPECT_LT(glm::distance(r.car->position(), glm::vec3(5, 0.1f, 5)), 0.05f);
}

}  // namespace
}  // namespace bd
