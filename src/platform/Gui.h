#pragma once

#include <string>
#include <vector>

namespace bd {

struct GuiLabel {
    float x, y, w, h;  // canvas units, like widget rectangles
    std::string text;
};

// The immediate-mode label: components call Label from OnGUI every frame they want it shown.
class Gui {
public:
    void Label(float x, float y, float w, float h, std::string text) {
        labels_.push_back({x, y, w, h, std::move(text)});
    }
    const std::vector<GuiLabel>& Labels() const { return labels_; }
    void Clear() { labels_.clear(); }

private:
    std::vector<GuiLabel> labels_;
};

}  // namespace bd
