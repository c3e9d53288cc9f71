#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/MeshData.h"
#include "platform/render/TextureImage.h"

namespace bd {

// A picture of a mesh seen from far along +x towards -x (its +x face towards the viewer), z to
// the right and y up, fitted into a square of `size` pixels: each triangle filled in `colour`
// lit from the upper left, nearer ones over farther ones, the rest transparent. For pictures
// of parts in menus, drawn once without a GPU.
std::shared_ptr<TextureImage> DrawMeshPicture(const MeshData& mesh, int size, glm::vec4 colour);

}  // namespace bd
