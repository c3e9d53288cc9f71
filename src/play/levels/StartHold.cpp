/*
 * Rewrites the car's permission to drive on every update while holding, so a car that becomes
 * active late is held too; a null `release` lets go on the first update.
 */
#include "play/levels/StartHold.h"

#include "platform/GameObject.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"

namespace bd {

void StartHold::Update() {
    const bool go = !release || release->activeInHierarchy();
    if (PlayerVehicle* car = ActivePlayerVehicle(scene())) car->SetCanDrive(go);
    if (go) SetEnabled(false);
}

void StartHold::Describe(Describer& d) { d.Field("release", release); }

}  // namespace bd
