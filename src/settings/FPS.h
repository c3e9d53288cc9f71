#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace bd {

// The frame-rate display: the frame time, smoothed, and the frames a second it makes, as a
// small label in the gap of the driving screen between the centre and the scene buttons on the
// right (canvas x 900-1060 from y 90), where no panel of any scene lies.
class FPS : public Component {
    BD_COMPONENT(FPS)
  public:
    // The label's place and font size on the 1280x720 canvas.
    static constexpr float kX = 904.f, kY = 92.f, kWidth = 152.f, kFontSize = 16.f;
    static constexpr int kMostLines = 6;  // the rate, "lowered:" and what each kind of step cut

    float deltaTime = 0.f;  // the smoothed frame time in seconds
    glm::vec4 color{1.f, 1.f, 1.f, 1.f};

    // "16.7 ms (60 fps)", followed by what adaptive quality dropped while it holds the picture
    // lower ("16.7 ms (60 fps) lowered: no anti-aliasing").
    std::string Text() const;
    // The same as shown, one part a line so that it fits its narrow place.
    std::string LabelText() const;

    void Update() override;
    void OnGUI() override;
    void Describe(Describer& d) override;

  private:
    std::string Rate() const;
    std::string Note(const char* first, const char* separator) const;
};

}  // namespace bd
