#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace bd {

// The start resolution of a level: a screen 1080, 720 or 480 pixels high asks for 1920 x 1080,
// 1280 x 720 or 800 x 480 and gives every camera of the scene a fixed aspect (2, 16:9, 5:3);
// any other height is left alone. It tests the screen as its scene found it, before other
// components of the scene's start lay the level out at a size of their own.
class ScreenSizeStartResolution : public Component {
    BD_COMPONENT(ScreenSizeStartResolution)
  public:
    void Awake() override;
    void Start() override;

  private:
    glm::ivec2 screen_{0};
};

}  // namespace bd
