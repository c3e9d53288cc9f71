#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace bd {

struct GuiLabel {
    float x, y, w, h;  // canvas units, like widget rectangles (screen pixels when `pixels`)
    std::string text;
    glm::vec4 colour{1.f};
    float fontSize = 0;  // canvas units; 0 sizes the text to the box's height
    bool pixels = false;  // placed on the screen itself, from its upper left corner, in pixels
};

// The immediate-mode label: components call Label from OnGUI every frame they want it shown.
class Gui {
  public:
    void Label(float x, float y, float w, float h, std::string text,
               glm::vec4 colour = glm::vec4(1.f), float fontSize = 0) {
        labels_.push_back({x, y, w, h, std::move(text), colour, fontSize});
    }
    // A label placed in screen pixels rather than on the canvas (an overlay of the window's
    // own corner, sized by the screen).
    void ScreenLabel(float x, float y, float w, float h, std::string text, glm::vec4 colour,
                     float fontSize) {
        labels_.push_back({x, y, w, h, std::move(text), colour, fontSize, true});
    }
    const std::vector<GuiLabel>& Labels() const { return labels_; }
    void Clear() { labels_.clear(); }

  private:
    std::vector<GuiLabel> labels_;
};

}  // namespace bd
