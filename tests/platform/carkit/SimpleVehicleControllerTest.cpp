/*
 * Drives a spawned car through the level's CarInputs and checks the motion, the reported speed and
 * the engine sound that result. KitCar builds the ground with an input object, spawns the car and
 * keeps pointers to both ends. The tests then set fields on the inputs, run frames so that the
 * components can act on them, and read the outcome from the vehicle, its rigidbody or its
 * SoundSource.
 */
#include <gtest/gtest.h>

#include "platform/SoundSource.h"
#include "platform/carkit/CarInputs.h"
#include "platform/carkit/EngineSound.h"
#include "platform/carkit/SimpleVehicleController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/DrivingFixture.h"

namespace bd {
namespace {

using test::DrivingFixture;

struct KitCar {
    DrivingFixture f;
    CarInputs* inputs = nullptr;
    PlayerVehicle* player = nullptr;
    SimpleVehicleController* kit = nullptr;

    KitCar() {
        // The input object is made in the scene builder, so it is there before the car is spawned.
        f.LoadGround(
            [this](Scene& s) { inputs = s.CreateObject("Input")->AddComponent<CarInputs>(); });
        player = &f.Spawn(5);
        kit = player->gameObject().GetComponent<SimpleVehicleController>();
    }
};

TEST(SimpleVehicleController, DrivesFromTheLevelsInputsAndReportsMilesPerHour) {
    KitCar c;
    ASSERT_EQ(c.kit->inputs(), c.inputs);
    c.inputs->motorInput = 1.f;
    c.inputs->steerInput = 0.5f;
    c.f.Frames(120);
    const auto* rb = c.player->gameObject().GetComponent<Rigidbody>();
    EXPECT_GT(c.player->speedKmh(), 15.f);
    EXPECT_GT(c.player->position().x, 0.5f);
    // One metre per second is 2.236936 mph, so 10 m/s must read as about 22.37.
    EXPECT_FLOAT_EQ(c.kit->CurrentSpeed(), glm::length(rb->velocity()) * 2.236936f);
    EXPECT_NEAR(c.kit->CurrentSpeed(), c.player->speedKmh() / 1.609344f, 1.f);
    // The keyboard has no say while the level's inputs drive.
    c.f.engine.input.SetAxis("Vertical", -1.f);
    c.f.Frames(2);
    EXPECT_EQ(c.player->controller()->throttle, 1.f);
    c.inputs->motorInput = 0.f;
    c.inputs->handBrake = true;
    c.f.Frames(2);
    EXPECT_TRUE(c.player->controller()->handBrake);
}

TEST(SimpleVehicleController, InReverseGearTheThrottleDrivesBackwards) {
    KitCar c;
    c.inputs->reversing = true;
    c.inputs->motorInput = 1.f;
    c.f.Frames(90);
    EXPECT_LT(c.player->position().z, -0.5f);
    // The reported speed is the length of the velocity, so it stays positive while z falls.
    EXPECT_GT(c.kit->CurrentSpeed(), 1.f);
}

TEST(SimpleVehicleController, GivesTheCarBackToTheKeyboardWhenTheInputsGo) {
    KitCar c;
    // Gone while the car was hidden: the controller notices when it runs again.
    c.player->gameObject().SetActive(false);
    c.f.scene().Destroy(&c.inputs->gameObject());
    c.f.Frames(2);
    c.player->gameObject().SetActive(true);
    c.f.Frames(2);
    // The controller must drop its pointer to the destroyed inputs, or the frames below would read
    // a dead component.
    EXPECT_EQ(c.kit->inputs(), nullptr);
    c.f.engine.input.SetAxis("Vertical", 1.f);
    c.f.Frames(60);
    EXPECT_GT(c.player->speedKmh(), 5.f);
}

TEST(EngineSound, LoopsTheEngineClipWithAPitchThatRisesWithSpeedAndTheMultiplier) {
    KitCar c;
    auto* sound = c.player->gameObject().GetComponent<SoundSource>();
    auto* engine = c.player->gameObject().GetComponent<EngineSound>();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->clip, "engine");
    EXPECT_TRUE(sound->loop);
    const float idle = sound->pitch;
    EXPECT_NEAR(idle, engine->idlePitch, 0.02f);
    c.inputs->motorInput = 1.f;
    c.f.Frames(120);
    const float driving = sound->pitch;
    EXPECT_GT(driving, idle + 0.1f);
    EXPECT_FLOAT_EQ(driving, engine->PitchAt(c.kit->CurrentSpeed()));
    engine->pitchMultiplier = 1.4f;
    c.f.Frames(1);
    // PitchAt leaves the multiplier out: a PitchAt of 1.5 must sound at 2.1. The speed is read
    // after the frame because the car is still accelerating under full motor input.
    EXPECT_NEAR(sound->pitch, engine->PitchAt(c.kit->CurrentSpeed()) * 1.4f, 1e-4f);
    EXPECT_FLOAT_EQ(engine->PitchAt(1e6f), engine->topPitch);
    c.player->StopEngine();
    // The sound is checked a frame after the engine call, so it need not react inside the call
    // itself.
    c.f.Frames(1);
    EXPECT_FALSE(sound->isPlaying());
    c.player->StartEngine();
    c.f.Frames(1);
    EXPECT_TRUE(sound->isPlaying());
}

}  // namespace
}  // namespace bd
