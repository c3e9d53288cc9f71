#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/CachedComponent.h"
#include "platform/Component.h"

namespace bd {

class Vehicle;
class VehicleController;

// The car the player drives, as the vehicle layer reports it: position, rotation, speed in
// km/h (never negative), engine on or off, whether it may drive, and its behaviour preset.
// One per scene: the spawned car carries it (see ActivePlayerVehicle).
class PlayerVehicle : public Component {
    BD_COMPONENT(PlayerVehicle)
  public:
    bool engineOn = true;  // a car starts with its engine running
    bool canDrive = true;

    glm::vec3 position() const;
    glm::quat rotation() const;
    float speedKmh() const;
    int preset() const;

    void StartEngine() { engineOn = true; }
    void StopEngine() { engineOn = false; }
    void SetCanDrive(bool can) { canDrive = can; }
    // Sets the velocity to that speed along the heading (negative = backwards).
    void SetSpeedKmh(float kmh);
    // Puts the car there at rest, wheels and body alike.
    void Place(const glm::vec3& position, const glm::quat& rotation);

    VehicleController* controller() const;
    Vehicle* vehicle() const;

    void FixedUpdate() override;
    void Describe(Describer& d) override;

  private:
    CachedComponent<VehicleController> controller_;
};

}  // namespace bd
