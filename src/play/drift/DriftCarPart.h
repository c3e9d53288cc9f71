#pragma once

namespace bd {

class GameObject;
class Scene;

// What drift scoring adds to every car: SkidMarks with its trail and smoke on each wheel, and
// DriftCollision on the car. A car part (see CarPart in content/CarTemplates.h).
void AddDriftParts(Scene& scene, GameObject& car, int number);

}  // namespace bd
