#include "platform/ui/WidgetHit.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace bd::ui {

namespace {

// An object's shown widgets, then its children's, depth first: a widget added to a panel later
// still draws with that panel, under the panels made after it.
void CollectShown(const GameObject& o, std::vector<Widget*>& out) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->IsActiveAndEnabled()) out.push_back(w);
    for (const GameObject* child : o.children()) CollectShown(*child, out);
}

}  // namespace

std::vector<Widget*> ShownWidgets(const Scene& scene) {
    std::vector<Widget*> out;
    for (const auto& o : scene.objects())
        if (!o->parent() && !o->destroyed()) CollectShown(*o, out);
    return out;
}

bool TakesPointer(const Widget& w) {
    if (dynamic_cast<const Panel*>(&w)) return w.color.a > 0.f;
    if (auto* s = dynamic_cast<const Slider*>(&w)) return s->interactable;
    return dynamic_cast<const Button*>(&w) || dynamic_cast<const Toggle*>(&w) ||
           dynamic_cast<const Dropdown*>(&w) ||
           dynamic_cast<const InputField*>(&w) || dynamic_cast<const PointerArea*>(&w);
}

Widget* TopmostAt(const std::vector<Widget*>& shown, glm::vec2 canvas) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (TakesPointer(**it) && Resolve((*it)->rect).Contains(canvas.x, canvas.y)) return *it;
    return nullptr;
}

}  // namespace bd::ui
