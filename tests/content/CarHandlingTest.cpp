#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/CarTemplates.h"
#include "platform/physics/Vehicle.h"
#include "platform/vehicle/DrivingFixture.h"

namespace bd {
namespace {

using test::DrivingFixture;

// Tilt of the car's up axis from the vertical, degrees.
float Tilt(const PlayerVehicle& p) {
    const glm::vec3 up = p.rotation() * glm::vec3(0, 1, 0);
    return glm::degrees(std::acos(std::clamp(up.y, -1.f, 1.f)));
}

// Flat out in reverse with the wheel turned all the way, every car backs round in a circle on
// its tyres: none of them slides (a skid mark starts past 0.14 rad), spins round or leans far.
TEST(CarHandling, ReversingOnFullLockKeepsEveryCarPlanted) {
    for (int n = 0; n < kCarTemplateCount; ++n) {
        SCOPED_TRACE("car " + std::to_string(n));
        DrivingFixture f;
        f.LoadGround();
        PlayerVehicle& p = f.Spawn(n);
        p.controller()->SetOverride(-1, n % 2 ? 1.f : -1.f, false);
        float slip = 0, tilt = 0, fastest = 0;
        for (int i = 0; i < 600; ++i) {
            f.Frames(1);
            Vehicle& v = *p.vehicle();
            for (std::size_t w = 0; w < v.WheelCount(); ++w)
                slip = std::max(slip, std::fabs(v.Wheel(w).sidewaysSlip));
            tilt = std::max(tilt, Tilt(p));
            if (i > 30) {
                ASSERT_LT(v.ForwardSpeed(), 0.f) << "the car spun round after " << i;
            }
            fastest = std::max(fastest, p.speedKmh());
        }
        EXPECT_LT(slip, 0.14f);
        EXPECT_LT(tilt, 3.f);
        EXPECT_GT(fastest, 10.f);  // it does reverse, and briskly
        EXPECT_LT(fastest, 31.f);
    }
}

// Lifting off the throttle slows a car the way a driver knows: engine braking, the tyres and
// the air take some 15 km/h off 100 in five seconds; with the engine off the car rolls on
// farther; and a car crawling along with nothing pressed comes to rest.
TEST(CarHandling, LiftingOffSlowsEveryCarByEngineBrakingRollingAndAir) {
    for (int n = 0; n < kCarTemplateCount; ++n) {
        SCOPED_TRACE("car " + std::to_string(n));
        DrivingFixture f;
        f.LoadGround();
        PlayerVehicle& p = f.Spawn(n);
        auto coast = [&](bool engine, float from, float seconds) {
            p.Place({0, 0, 0}, glm::quat(1, 0, 0, 0));
            engine ? p.StartEngine() : p.StopEngine();
            f.Frames(10);
            p.SetSpeedKmh(from);
            f.Frames(static_cast<int>(seconds * 60));
            return p.speedKmh();
        };
        const float inGear = coast(true, 100, 5);
        const float engineOff = coast(false, 100, 5);
        EXPECT_GT(inGear, 78.f);
        EXPECT_LT(inGear, 87.f);
        EXPECT_GT(engineOff, inGear + 4.f);
        EXPECT_LT(engineOff, 94.f);
        EXPECT_LT(coast(true, 15, 8), 0.5f);
    }
}

}  // namespace
}  // namespace bd
