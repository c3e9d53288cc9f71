/*
 * Takes the grip from the scene's weather once, then hands it to the car's vehicle whenever the
 * two differ.
 */
#include "play/weather/WetTyres.h"

#include "platform/GameObject.h"
#include "platform/physics/Vehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "play/weather/DrivingWeather.h"

namespace bd {

void WetTyres::Start() {
    const DrivingWeather* weather = SceneWeather(scene());
    grip = weather ? weather->SurfaceGrip() : 1.f;
}

void WetTyres::Update() {
    auto* controller = controller_.On(gameObject());
    // While there is no vehicle yet, nothing is set and the next frame looks again.
    Vehicle* vehicle = controller ? controller->existingVehicle() : nullptr;
    if (vehicle && vehicle->SurfaceGrip() != grip) vehicle->SetSurfaceGrip(grip);
}

void WetTyres::Describe(Describer& d) { d.Field("grip", grip); }

}  // namespace bd
