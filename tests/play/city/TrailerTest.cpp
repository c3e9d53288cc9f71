/*
 * Plays the trailer job in the loaded city scene, from the hook-up bay through four gates to the
 * depot. TrailerJob loads the scene for one car number and keeps pointers to the objects involved.
 * A test first backs the car into the bay, which hooks the trailer, and then steers to one gate
 * after another. While driving, the worst distance from the tow ball and the worst tilt are
 * collected frame by frame, so a brief failure still shows at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/carkit/CameraSwitcher.h"
#include "platform/carkit/FlashingLights.h"
#include "platform/carkit/TrailerHitch.h"
#include "platform/physics/HitchJoint.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/checkpoints/CheckpointManager.h"
#include "play/city/Trailer.h"
#include "play/city/TrailerDelivery.h"
#include "progress/MoneyCounter.h"
#include "scenes/GameScenes.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct TrailerJob {
    test::SceneFixture fx;
    // The pointers are borrowed from the scene inside fx, so they are good only while that scene
    // stays loaded.
    PlayerVehicle* car = nullptr;
    Trailer* trailer = nullptr;
    TrailerHitch* hitch = nullptr;
    CheckpointManager* course = nullptr;
    float worstGap = 0.f;
    // Starts at 1, the value of a perfectly upright trailer, because Watch only ever lowers it.
    float worstTilt = 1.f;

    explicit TrailerJob(int carNumber) {
        RegisterGameScenes(fx.engine);
        // The car number must be in the store before the load, since the scene is built for the
        // car it finds there.
        fx.engine.store.WriteInt("CarID", carNumber);
        fx.engine.LoadScene("Day_Car");
        fx.Frames(2);
        car = ActivePlayerVehicle(fx.scene());
        trailer = fx.scene().FindObjectOfType<Trailer>();
        hitch = fx.scene().FindObjectOfType<TrailerHitch>();
        course = fx.scene().FindObjectOfType<CheckpointManager>();
    }
    // Stands the car in the hook-up bay, facing the way the trailer points.
    void BackIntoTheBay() {
        GameObject* bay = fx.scene().Find("TrailerBay");
        // Placing the car directly skips the parking manoeuvre; the frames after it give the hitch
        // time to notice the car and hook up.
        car->Place(bay->WorldPosition(), bay->WorldRotation());
        fx.Frames(10);
    }
    // Drives at about 25 km/h for the object's position, watching the tow.
    bool DriveThrough(const std::string& name) {
        GameObject* gate = fx.scene().Find(name);
        VehicleController* c = car->controller();
        // Gives up after 3600 frames, a minute at 60 frames a second, so a stuck car fails the
        // test instead of hanging it. A gate counts as passed once it is no longer active.
        for (int i = 0; i < 60 * 60 && gate->activeInHierarchy(); ++i) {
            const glm::vec3 at = car->position(), goal = gate->WorldPosition();
            glm::vec2 to = glm::normalize(glm::vec2(goal.x - at.x, goal.z - at.z));
            const glm::vec3 f = car->rotation() * glm::vec3(0, 0, 1);
            const glm::vec2 facing = glm::normalize(glm::vec2(f.x, f.z));
            // Signed angle from the car's heading to the gate, positive to the right. Facing +z
            // with the gate at +x, the first argument is 1 and the dot product 0, which gives +90
            // degrees.
            const float error = std::atan2(to.x * facing.y - to.y * facing.x, glm::dot(facing, to));
            // Throttle is full below 12.5 km/h, zero at 25 and negative above it. Steering reaches
            // full lock from an error of 0.4 radians, about 23 degrees.
            c->SetOverride(std::clamp((25.f - car->speedKmh()) * 0.08f, -1.f, 1.f),
                           std::clamp(error * 2.5f, -1.f, 1.f), false);
            fx.Frames(1);
            Watch();
        }
        // Reached after a timeout as well, so the override never outlives the drive.
        c->ClearOverride();
        return !gate->activeInHierarchy();
    }
    void Watch() {
        GameObject& t = trailer->gameObject();
        // The coupling point is fixed in the trailer's own space, so it must be turned by the
        // trailer's rotation before it is compared with the ball.
        const glm::vec3 eye = t.WorldPosition() + t.WorldRotation() * glm::vec3(0, 0.55f, 4.1f);
        GameObject* ball = car->gameObject().FindChild("Connect_Trigger");
        worstGap = std::max(worstGap, glm::length(eye - ball->WorldPosition()));
        // The height of the rotated up vector is the cosine of the tilt: 1 upright, 0 on its side.
        // The 0.9 limit used below allows about 26 degrees.
        worstTilt = std::min(worstTilt, (t.WorldRotation() * glm::vec3(0, 1, 0)).y);
    }
};

TEST(TrailerTest, ACarBackedIntoTheBayHooksTheTrailerOnceAndSwitchesItOn) {
    TrailerJob job(0);
    EXPECT_FALSE(job.trailer->isActive);
    EXPECT_FALSE(job.trailer->gameObject().GetComponent<FlashingLights>()->isOn());
    EXPECT_TRUE(job.fx.scene().Find("TrailerHookUp")->activeInHierarchy());
    EXPECT_FALSE(job.fx.scene().Find("TrailerGates")->activeSelf());
    job.BackIntoTheBay();
    // At the trailer the camera looks down from above, locked, and the gates come out.
    auto* cameras = job.fx.scene().FindObjectOfType<CameraSwitcher>();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(cameras->current(), 2);
    EXPECT_TRUE(cameras->locked);
    EXPECT_TRUE(job.fx.scene().Find("TrailerGate1")->activeInHierarchy());
    EXPECT_TRUE(job.hitch->hooked());
    EXPECT_TRUE(job.trailer->isActive);
    EXPECT_TRUE(job.trailer->gameObject().GetComponent<FlashingLights>()->isOn());
    EXPECT_TRUE(job.trailer->gameObject().GetComponent<HitchJoint>()->isConnected());
    EXPECT_EQ(job.course->currentCheckpoint, 1);
    EXPECT_FALSE(job.fx.scene().Find("TrailerHookUp")->activeInHierarchy());
    // The car is put in the same place a second time; a hitch that fired again would advance the
    // course to 2.
    job.BackIntoTheBay();
    EXPECT_EQ(job.course->currentCheckpoint, 1) << "hooking up again moved the gates on";
}

// Every car length reaches the hitch from the bay, and tows the trailer upright through the
// gates into the depot, which pays for the job.
TEST(TrailerTest, TheTrailerIsTowedThroughItsGatesIntoTheDepot) {
    for (int number : {0, 8, 12}) {
        SCOPED_TRACE(number);
        TrailerJob job(number);
        // Read before the job starts, so the payment is checked as a difference and not against a
        // fixed balance.
        const int money = job.fx.scene().FindObjectOfType<MoneyCounter>()->amount;
        job.BackIntoTheBay();
        ASSERT_TRUE(job.hitch->hooked());
        // The gates are driven in course order, and the first one missed ends the test.
        for (const char* gate : {"TrailerGate1", "TrailerGate2", "TrailerGate3", "TrailerGate4"})
            ASSERT_TRUE(job.DriveThrough(gate)) << gate;
        EXPECT_TRUE(job.course->finished());
        EXPECT_LT(job.worstGap, 1.5f) << "the trailer came off the tow ball";
        EXPECT_GT(job.worstTilt, 0.9f) << "the trailer tipped";
        job.fx.Frames(2);
        EXPECT_TRUE(job.fx.scene().FindObjectOfType<TrailerDelivery>()->delivered());
        EXPECT_EQ(job.fx.scene().FindObjectOfType<MoneyCounter>()->amount, money + 1500);
        EXPECT_EQ(job.fx.scene().FindObjectOfType<CameraSwitcher>()->current(), 0)
            << "the view stays forced after leaving the trailer's place";
    }
}

}  // namespace
}  // namespace bd
