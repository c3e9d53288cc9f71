#pragma once

#include <glm/glm.hpp>

namespace bd {

class Collider;
class PlayerVehicle;
class Scene;

// The direction (horizontal, unit) in which the player car can drive straight into `target`
// without touching any other piece or trigger on the way: `preferred` when that way is clear,
// else the first clear one of sixteen around the target, else `preferred`. The run starts
// `gap` metres before the target's side.
glm::vec2 ClearApproach(Scene& scene, Collider& target, PlayerVehicle& car, glm::vec2 preferred,
                        float gap);

// How far the car reaches from its origin along its own length and to either side.
glm::vec2 CarHalfSize(const PlayerVehicle& car);

}  // namespace bd
