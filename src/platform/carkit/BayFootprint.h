#pragma once

#include <glm/glm.hpp>

namespace bd {

class GameObject;
class PlayerVehicle;

// A parking bay's floor: a rectangle on its object, from the object's box collider (its
// centre and size) placed by the object's world transform.
struct BayRect {
    glm::mat4 world{1.f};     // bay frame to world
    glm::vec2 halfSize{0.f};  // along the bay's x and z
    bool valid = false;
};

BayRect BayRectOf(const GameObject& bay);

// Whether every tyre of the car stands inside the rectangle: each wheel's footprint (its
// radius fore and aft, `tyreHalfWidth` to either side) within the lines. Cars longer than a
// bay may overhang it with their bodies, as in a painted bay. False for a car without wheels.
bool CarFullyInside(const PlayerVehicle& car, const BayRect& bay, float tyreHalfWidth = 0.12f);

}  // namespace bd
