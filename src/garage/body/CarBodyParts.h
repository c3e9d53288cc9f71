#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"

namespace bd {

class GameObject;
class MeshRenderer;

// The renderers of a car's body parts: its objects tagged "kuzov" (the car itself included),
// hidden ones too.
std::vector<MeshRenderer*> BodyRenderers(const GameObject& car);

// Puts a body material on a car: each body part keeps its own paint and decal and takes the
// name and the way `finish` reflects light. Body materials are the car's own, so other cars
// built from the same template keep theirs.
void PutOnBodyMaterial(const GameObject& car, const Material& finish);

}  // namespace bd
