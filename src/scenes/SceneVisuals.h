#pragma once

#include <glm/glm.hpp>

#include "platform/Scene.h"

namespace bd {

class Camera;

// The sun of a scene: object "Sun" with a Light shining down at a slant.
void AddSun(Scene& scene);

// A still main camera (object "MainCamera", tagged so) before a plain wall and floor in
// `colour`, for the scenes that are mostly widgets.
void AddMenuBackdrop(Scene& scene, glm::vec4 colour);

// The driving scenes' main camera (object "MainCamera", tagged so), following the player car.
Camera* AddFollowingCamera(Scene& scene);

}  // namespace bd
