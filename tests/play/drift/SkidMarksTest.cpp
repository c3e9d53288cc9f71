/*
 * Drives a real car with drift parts over flat ground and checks what its wheels leave behind:
 * trail points, smoke, engine pitch and reports to the drift manager. The fixture builds the
 * ground and the manager first, then a test spawns the car, lets it settle and throws it into a
 * hand-brake turn. Wheels decide for themselves whether they slide, and the manager's score shows
 * whether their reports arrived.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/CarTemplates.h"
#include "platform/GameObject.h"
#include "platform/carkit/EngineSound.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/drift/DriftCarPart.h"
#include "play/drift/DriftManager.h"
#include "play/drift/SkidMarks.h"
#include "support/SceneFixture.h"
#include "support/Require.h"

namespace bd {
namespace {

TEST(SkidMarks, SlidesPastThreshold) {
    struct Case {
        float slip;
        bool slides;
    };
    // The limit itself still grips: 0.14 is no slide and 0.1401 is one. The sign is ignored, so
    // slip in either direction counts alike.
    for (Case c : {Case{0.f, false}, Case{0.14f, false}, Case{-0.14f, false}, Case{0.1401f, true},
                   Case{-0.1401f, true}, Case{0.9f, true}}) {
        SCOPED_TRACE(c.slip);
        EXPECT_EQ(SkidMarks::Slides(c.slip), c.slides);
    }
}

// Cars with the drift parts on a flat ground (top at y = 0) with a drift manager.
class DriftCars : public ::testing::Test, public test::SceneFixture {
  public:
    // Filled in while the scene loads and owned by that scene.
    DriftManager* manager = nullptr;

    DriftCars() {
        // Templates must be registered before Spawn can find one by name; AddDriftParts is handed
        // over here so that the cars built from them carry the skid marks.
        RegisterCarTemplates(engine, {AddDriftParts});
        Load([this](Scene& s) {
            GameObject* ground = s.CreateObject("Ground");
            ground->transform.position = {0.f, -0.5f, 0.f};
            ground->AddComponent<BoxCollider>()->size = {2000.f, 1.f, 2000.f};
            manager = s.CreateObject("DriftManager")->AddComponent<DriftManager>();
        });
    }
    GameObject& Spawn(glm::vec3 at) {
        GameObject& car = test::Require(
            SpawnPlayerVehicle(scene(), "3_Car", at, glm::quat(1, 0, 0, 0)), "no car template 3_Car");
        // Half a second for the car to settle on its springs. Without it the wheel heights and the
        // at-rest checks would catch the car still dropping.
        Frames(30);
        return car;
    }
    // A hand-brake turn at 80 km/h, as a player starts a drift.
    void HandBrakeTurn(GameObject& car, int frames) {
        auto* p = car.GetComponent<PlayerVehicle>();
        // Speed is set outright, so no run-up is needed. Light throttle, full steering and the
        // hand brake then break the grip.
        p->SetSpeedKmh(80.f);
        p->controller()->SetOverride(0.3f, 1.f, true);
        Frames(frames);
        // Releases the controls, so frames run after this call show the car coasting back to grip.
        p->controller()->ClearOverride();
    }
    // Returned in the order the child search finds them; a test below picks one by index.
    static std::vector<SkidMarks*> Wheels(GameObject& car) {
        std::vector<SkidMarks*> out;
        car.GetComponentsInChildren(out);
        return out;
    }
};

TEST_F(DriftCars, EveryWheelCarriesSkidMarksOnTheGround) {
    GameObject& car = Spawn({0.f, 0.f, 0.f});
    auto wheels = Wheels(car);
    ASSERT_EQ(wheels.size(), 4u);
    for (SkidMarks* w : wheels) {
        ASSERT_NE(w->CorrespondingCollider, nullptr);
        ASSERT_NE(w->skidTrail, nullptr);
        ASSERT_NE(w->smoke, nullptr);
        EXPECT_EQ(w->manager, manager);
        // At rest the object sits at the wheel centre, a radius above the ground.
        EXPECT_NEAR(w->gameObject().WorldPosition().y, w->CorrespondingCollider->radius, 0.03f);
        EXPECT_FALSE(w->isDrifting);
        // No points yet also proves that dropping onto the ground and settling left no marks.
        EXPECT_EQ(w->skidTrail->strip.PointCount(), 0u);
    }
    EXPECT_FALSE(manager->isDrifting);
}

TEST_F(DriftCars, AHandBrakeSlideLeavesMarksSmokeAndAHigherPitch) {
    GameObject& car = Spawn({0.f, 0.f, 0.f});
    HandBrakeTurn(car, 40);
    EXPECT_TRUE(manager->isDrifting);
    EXPECT_GT(manager->driftScore, 0.f);
    EXPECT_GT(manager->speed, 20.f);
    auto wheels = Wheels(car);
    bool rearSliding = false;
    std::size_t points = 0;
    for (SkidMarks* w : wheels) {
        // Points are summed over the whole car, since a single wheel may grip through the turn;
        // smoke is demanded just of those sliding at this moment.
        points += w->skidTrail->strip.PointCount();
        if (w->isDrifting) {
            EXPECT_TRUE(w->smoke->particles.emitting);
            rearSliding = rearSliding || w->gameObject().name.ends_with("R");
        }
    }
    EXPECT_TRUE(rearSliding);
    EXPECT_GT(points, 10u);
    // The marks must lie on the ground, whose top is at 0, and not at the height of the wheel
    // centre.
    for (const auto& p : wheels[2]->skidTrail->strip.Points())
        EXPECT_NEAR(p.position.y, 0.f, 0.05f);
    EXPECT_GT(car.GetComponent<EngineSound>()->pitchMultiplier, 1.3f);

    // Gripping again: the marks stay, the smoke stops, the pitch settles back to 1.
    Frames(240);
    // Four seconds are enough for the slide to end and for the manager to close the drift, which
    // moves its points into the total checked below.
    for (SkidMarks* w : wheels) {
        EXPECT_FALSE(w->isDrifting);
        EXPECT_FALSE(w->smoke->particles.emitting);
    }
    EXPECT_GT(wheels[2]->skidTrail->strip.PointCount(), 0u);
    EXPECT_NEAR(car.GetComponent<EngineSound>()->pitchMultiplier, 1.f, 1e-3);
    EXPECT_FALSE(manager->isDrifting);
    EXPECT_GT(manager->totalDriftScore, 0.f);
}

// A car that is not the player's (traffic) makes marks and smoke but never scores.
TEST_F(DriftCars, OnlyThePlayersCarReports) {
    GameObject& car = Spawn({0.f, 0.f, 0.f});
    // Changed after the car has already run for 30 frames, so the tag has to be looked at when a
    // wheel reports and not just once at start-up.
    car.tag = "Traffic";
    HandBrakeTurn(car, 40);
    EXPECT_FALSE(manager->isDrifting);
    EXPECT_FLOAT_EQ(manager->driftScore, 0.f);
    // Guards against an empty pass: without these points, a zero score could simply mean that the
    // car never slid.
    std::size_t points = 0;
    for (SkidMarks* w : Wheels(car)) points += w->skidTrail->strip.PointCount();
    EXPECT_GT(points, 10u);
}

// Marks fade: a session of back-to-back slides never keeps more than the marks' lifetime.
TEST_F(DriftCars, MarksFadeAndStayBounded) {
    GameObject& car = Spawn({0.f, 0.f, 0.f});
    // Twenty turns of 60 frames each, 20 seconds in all, with the speed put back to 80 km/h at the
    // start of each one.
    for (int i = 0; i < 20; ++i) HandBrakeTurn(car, 60);
    for (SkidMarks* w : Wheels(car))
        EXPECT_LE(w->skidTrail->strip.PointCount(), w->skidTrail->strip.maxPoints);
    // Waits for the lifetime plus one second, converted to frames. The extra second covers the end
    // of the last slide and the fraction lost in the cast. With a lifetime of 5 s at 60 frames a
    // second it would be about 360 frames.
    Frames(static_cast<int>((Wheels(car)[0]->skidTrail->strip.lifetime + 1.f) / kDt));
    for (SkidMarks* w : Wheels(car)) EXPECT_EQ(w->skidTrail->strip.PointCount(), 0u);
}

}  // namespace
}  // namespace bd
