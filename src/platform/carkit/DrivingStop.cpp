/*
 * Ends the player's driving, either through a direct call or each time a component's object is
 * enabled.
 */
#include "platform/carkit/DrivingStop.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"

namespace bd {

// `controls` is a reference to the caller's pointer, so an object found by name is kept and the
// next call skips the search.
void StopDriving(Scene& scene, GameObject*& controls, const std::string& controlsName) {
    if (!controls && !controlsName.empty()) controls = scene.Find(controlsName);
    if (controls) controls->SetActive(false);
    if (PlayerVehicle* car = ActivePlayerVehicle(scene)) {
        car->SetCanDrive(false);
        // The pose handed over is the car's own, so ending the drive does not move it elsewhere.
        car->Place(car->position(), car->rotation());
    }
}

void StopDrivingOnShow::OnEnable() { StopDriving(scene(), drivingControls, drivingControlsName); }

void StopDrivingOnShow::Describe(Describer& d) {
    d.Field("drivingControls", drivingControls);
    d.Field("drivingControlsName", drivingControlsName);
}

}  // namespace bd
