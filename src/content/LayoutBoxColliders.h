#pragma once

#include <glm/glm.hpp>

#include "content/LayoutBox.h"
#include "platform/GameObject.h"

namespace bd {

// Gives a level piece its static body: a box of its size for solid pieces, a wedge rising
// along its local +Z for a ramp, and a trigger volume (2 m tall, standing on the ground) for
// the pieces that mark places (bays, drift zones).
void AddPieceCollider(GameObject& piece, PieceKind kind, const glm::vec3& size);

}  // namespace bd
