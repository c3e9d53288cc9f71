#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace bd {

class Engine;
class GameObject;
class PlayerVehicle;
class Scene;

// What the game asks of the vehicle package beyond the components themselves.

// The scene's player car: its single shown PlayerVehicle, or null.
PlayerVehicle* ActivePlayerVehicle(const Scene& scene);
// The camera that looks at the player car: the shown object tagged "MainCamera", or null.
GameObject* ActivePlayerCamera(const Scene& scene);
// Creates the car from a template at that pose as the player's car: may drive, engine
// running. Null (and a log line) when there is no such template.
GameObject* SpawnPlayerVehicle(Scene& scene, const std::string& templateName,
                               const glm::vec3& position, const glm::quat& rotation);
// The dashboard's speed reading: the player car's km/h, 0 without one. The first form looks
// the car up (a walk over the scene's components); a dashboard shown every frame keeps the car
// and reads it with the second.
float DashboardSpeedKmh(const Scene& scene);
float DashboardSpeedKmh(const PlayerVehicle* car);

}  // namespace bd
