#pragma once

#include <string>

#include "content/CarTemplates.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "support/Require.h"
#include "support/SceneFixture.h"

namespace bd::test {

// A flat static ground (top at y = 0) with the car templates registered; `Spawn` places a
// car as the player's and lets it settle on its wheels.
class DrivingFixture : public SceneFixture {
  public:
    Scene& LoadGround(std::function<void(Scene&)> more = {}) {
        RegisterCarTemplates(engine);
        return Load([more](Scene& s) {
            GameObject* ground = s.CreateObject("Ground");
            ground->transform.position = {0.f, -0.5f, 0.f};
            ground->AddComponent<BoxCollider>()->size = {2000.f, 1.f, 2000.f};
            if (more) more(s);
        });
    }
    PlayerVehicle& Spawn(int car = 0, glm::vec3 at = {0.f, 0.f, 0.f}, float yaw = 0.f) {
        const std::string name = std::to_string(car) + "_Car";
        GameObject& o = Require(SpawnPlayerVehicle(scene(), name, at, EulerDegrees(0.f, yaw, 0.f)),
                                "no car template " + name);
        Frames(30);
        return Require(o.GetComponent<PlayerVehicle>(), name + " has no PlayerVehicle");
    }
    // Holds the inputs for that many seconds of game time.
    void Drive(PlayerVehicle& p, float throttle, float steer, bool handBrake, float seconds) {
        VehicleController& c = Require(p.controller(), "the player car has no controller");
        c.SetOverride(throttle, steer, handBrake);
        Frames(static_cast<int>(seconds / kDt + 0.5));
        c.ClearOverride();
    }
};

}  // namespace bd::test
