/*
 * Finds the player's car and camera, spawns a car ready to drive and reads the dashboard speed. It
 * keeps no state, so each lookup searches the scene.
 */
#include "platform/vehicle/VehicleLayer.h"

#include "platform/Engine.h"
#include "platform/vehicle/PlayerVehicle.h"

namespace bd {

PlayerVehicle* ActivePlayerVehicle(const Scene& scene) {
    return scene.FindObjectOfType<PlayerVehicle>();
}

GameObject* ActivePlayerCamera(const Scene& scene) { return scene.FindWithTag("MainCamera"); }

GameObject* SpawnPlayerVehicle(Scene& scene, const std::string& templateName,
                               const glm::vec3& position, const glm::quat& rotation) {
    GameObject* car = scene.engine().Instantiate(scene, templateName, position, rotation);
    if (!car) return nullptr;
    // A template without a PlayerVehicle still yields its object, but ActivePlayerVehicle will not
    // find that car.
    if (auto* player = car->GetComponent<PlayerVehicle>()) {
        player->SetCanDrive(true);
        player->StartEngine();
    }
    return car;
}

float DashboardSpeedKmh(const Scene& scene) {
    return DashboardSpeedKmh(ActivePlayerVehicle(scene));
}

// Accepts null, so the form above can pass on its lookup unchecked.
float DashboardSpeedKmh(const PlayerVehicle* car) { return car ? car->speedKmh() : 0.f; }

}  // namespace bd
