/*
 * Copies the player car's pose onto this object at the start and then every frame; while no car is
 * found, the object stays where it was.
 */
#include "play/drift/DriftProbeSpot.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"

namespace bd {

void DriftProbeSpot::Start() { Follow(); }

void DriftProbeSpot::Update() { Follow(); }

void DriftProbeSpot::Follow() {
    if (!car_) car_.Reset(ActivePlayerVehicle(scene()));
    const PlayerVehicle* car = car_.get();
    if (!car) return;
    const GameObject& body = car->gameObject();
    const float above = std::isfinite(height) ? height : 1.f;
    // The offset turns with the car: at height 1, a car rolled 90 degrees has the spot one metre
    // to its side.
    gameObject().SetWorldPosition(body.WorldPosition() +
                                  body.WorldRotation() * glm::vec3(0.f, above, 0.f));
    gameObject().SetWorldRotation(body.WorldRotation());
}

void DriftProbeSpot::Describe(Describer& d) { d.Field("height", height); }

}  // namespace bd
