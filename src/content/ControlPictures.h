#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/TextureImage.h"

namespace bd {

// The pictures of the on-screen driving controls, drawn pixel by pixel (smoothed edges,
// transparent around the shape) so the game ships no image files.

// A steering wheel seen from the driver: rim, three spokes, hub and a red mark at the top
// that shows how far it is turned.
std::shared_ptr<TextureImage> SteeringWheelPicture(int size);
// A white arrow pointing left or right.
std::shared_ptr<TextureImage> ArrowPicture(int size, bool right);
// A round lamp in `colour` with a lighter centre.
std::shared_ptr<TextureImage> LampPicture(int size, glm::vec4 colour);

}  // namespace bd
