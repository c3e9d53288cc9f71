#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace bd {

// The frame-rate display: the frame time, smoothed, and the frames a second it makes, as a
// label across the top of the screen, a fifteenth of the screen's height tall.
class FPS : public Component {
    BD_COMPONENT(FPS)
  public:
    float deltaTime = 0.f;  // the smoothed frame time in seconds
    glm::vec4 color{1.f, 1.f, 1.f, 1.f};

    // "16.7 ms (60 fps)", followed by what adaptive quality dropped while it holds the picture
    // lower ("16.7 ms (60 fps) lowered: no anti-aliasing").
    std::string Text() const;
    // The label's height and font size in screen pixels: 2 * screen height / 30, truncated.
    int LabelHeight() const;

    void Update() override;
    void OnGUI() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
