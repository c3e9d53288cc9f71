#include "platform/desktop/ui/WidgetHit.h"

#include <cmath>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace bd::ui {

std::vector<Widget*> ShownWidgets(const Scene& scene) {
    std::vector<Widget*> out;
    for (Component* c : scene.components())
        if (auto* w = dynamic_cast<Widget*>(c); w && w->IsActiveAndEnabled()) out.push_back(w);
    return out;
}

bool TakesPointer(const Widget& w) {
    if (dynamic_cast<const Panel*>(&w)) return w.color.a > 0.f;
    if (auto* s = dynamic_cast<const Slider*>(&w)) return s->interactable;
    return dynamic_cast<const Button*>(&w) ||
           dynamic_cast<const Toggle*>(&w) || dynamic_cast<const Dropdown*>(&w) ||
           dynamic_cast<const InputField*>(&w);
}

Widget* TopmostAt(const std::vector<Widget*>& shown, glm::vec2 canvas) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (TakesPointer(**it) && Resolve((*it)->rect).Contains(canvas.x, canvas.y)) return *it;
    return nullptr;
}

CanvasBox OptionListBox(const Dropdown& d) {
    CanvasBox box = Resolve(d.rect);
    float height = box.height * static_cast<float>(d.options.size());
    float top = box.top + box.height;
    if (top + height > kCanvasHeight && box.top - height >= 0.f) top = box.top - height;
    return {box.left, top, box.width, height};
}

int OptionAt(const Dropdown& d, glm::vec2 canvas) {
    CanvasBox list = OptionListBox(d);
    if (d.options.empty() || d.rect.h <= 0.f || !list.Contains(canvas.x, canvas.y)) return -1;
    int row = static_cast<int>(std::floor((canvas.y - list.top) / d.rect.h));
    return row >= 0 && row < static_cast<int>(d.options.size()) ? row : -1;
}

}  // namespace bd::ui
