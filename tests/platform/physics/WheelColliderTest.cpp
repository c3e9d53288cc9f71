/*
 * Runs cars from a DrivingFixture over its ground and checks wheel contacts, torques, steering and
 * the rays that meet car and ground. A test loads the ground before it spawns its car, then
 * reaches the wheels through the car's controller, or casts rays through the scene's physics
 * world. What is set on a wheel shows in the car's motion only once Frames has run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ScenePhysics.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/DrivingFixture.h"

namespace bd {
namespace {

using test::DrivingFixture;

TEST(WheelCollider, ACarAtRestStandsOnFourGroundedWheelsDrawnWhereTheyTouch) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(9);
    auto wheels = p.controller()->wheels();
    ASSERT_EQ(wheels.size(), 4u);
    float load = 0.f;
    for (WheelCollider* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->name, "Ground");
        EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
        EXPECT_LT(std::fabs(hit.sidewaysSlip), 0.01f);
        // The four forces are summed because the car's weight need not be shared evenly, so only
        // their total can be predicted.
        load += hit.force;
        glm::vec3 centre;
        glm::quat turn;
        w->GetWorldPose(centre, turn);
        // The ground lies at y = 0, so a wheel touching it has its centre one radius up, give or
        // take 3 cm.
        EXPECT_NEAR(centre.y, w->radius, 0.03f);
        // Within reach: the suspension top is above the centre by less than its distance.
        const float drop = glm::dot(w->WorldCenter() - centre, w->up());
        EXPECT_GT(drop, 0.f);
        EXPECT_LT(drop, w->suspensionDistance);
        ASSERT_NE(w->wheelModel, nullptr);
        EXPECT_NEAR(glm::distance(w->wheelModel->WorldPosition(), centre), 0.f, 0.05f);
    }
    const float mass = p.gameObject().GetComponent<Rigidbody>()->mass;
    // At rest the wheels together carry the whole weight: a mass of 1000 would need 9810 N, with
    // 490.5 N allowed either way.
    EXPECT_NEAR(load, mass * 9.81f, mass * 9.81f * 0.05f);
}

TEST(WheelCollider, TorquesAndSteeringSetOnTheWheelsDriveTheCar) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(4);
    auto wheels = p.controller()->wheels();
    for (int i = 0; i < 120; ++i) {
        for (WheelCollider* w : wheels) {
            if (w->driven) w->SetMotorTorque(600.f);
            if (w->steered) w->SetSteerAngle(15.f);
        }
        f.Frames(1);
    }
    EXPECT_GT(p.speedKmh(), 10.f);
    EXPECT_GT(p.position().x, 0.5f);  // turned right
    for (WheelCollider* w : wheels) {
        if (w->steered) {
            EXPECT_FLOAT_EQ(w->steerAngle(), 15.f);
        }
        if (w->driven) {
            EXPECT_NEAR(w->motorTorque(), 600.f, 1.f);
        }
        EXPECT_GT(w->rpm(), 10.f);
    }
    for (WheelCollider* w : wheels) {
        w->SetMotorTorque(0.f);
        w->SetBrakeTorque(3000.f);
    }
    // The brakes are set once and not renewed, so the car stops only if the wheels keep their
    // torque from frame to frame.
    f.Frames(180);
    EXPECT_LT(p.speedKmh(), 0.5f);
    // A driver input takes the car back.
    f.Drive(p, 1.f, 0.f, false, 1.f);
    EXPECT_GT(p.speedKmh(), 5.f);
}

TEST(WheelCollider, ALiftedCarsWheelsHaveNoGroundHit) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(0);
    p.Place({0.f, 5.f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    // Two frames let the wheels look for the ground from the new place, and are far too few for a
    // fall from 5 m.
    f.Frames(2);
    for (WheelCollider* w : p.controller()->wheels()) {
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
        EXPECT_FALSE(w->isGrounded());
    }
}

TEST(WheelCollider, ARayFromAboveACarFindsTheGroundBelowItPastTheCarsLayer) {
    DrivingFixture f;
    f.LoadGround();
    PlayerVehicle& p = f.Spawn(11, {3.f, 0.f, 4.f});
    const glm::vec3 top = p.position() + glm::vec3(0.f, 10.f, 0.f);
    const glm::vec3 below = p.position() - glm::vec3(0.f, 10.f, 0.f);
    PhysicsWorld& world = f.scene().physics().world();
    auto first = world.Raycast(top, below);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(static_cast<GameObject*>(first->user), &p.gameObject());
    EXPECT_GT(first->point.y, 1.f);
    // Clears the vehicle layer's bit and keeps the others, so the same ray passes through the car.
    auto ground = world.Raycast(top, below, kAllLayers & ~(1u << kVehicleLayer));
    ASSERT_TRUE(ground.has_value());
    EXPECT_EQ(static_cast<GameObject*>(ground->user)->name, "Ground");
    EXPECT_NEAR(ground->point.y, 0.f, 1e-3f);
}

}  // namespace
}  // namespace bd
