#include "platform/ui/WidgetHit.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace bd::ui {

namespace {

// When the object was last shown, itself or through a parent (GameObject::shownAt): a dialog
// shown later lies over one shown earlier.
std::uint64_t ShownSince(const GameObject& o) {
    std::uint64_t since = 0;
    for (const GameObject* p = &o; p; p = p->parent()) since = std::max(since, p->shownAt());
    return since;
}

struct Layer {
    std::uint64_t since = 0;  // when its dialog was last shown, itself or through a parent
    std::size_t order = 0;    // of two dialogs shown together, the later in the tree lies on top
    std::vector<Widget*> widgets;
};

// An object's shown widgets, then its children's, depth first, into the layer of the nearest
// open dialog.
void CollectShown(const GameObject& o, std::size_t layer, std::vector<Layer>& layers) {
    if (!o.activeSelf()) return;
    if (auto* p = o.GetComponent<Panel>(); p && p->modal() && p->IsActiveAndEnabled()) {
        layers.push_back({ShownSince(o), layers.size(), {}});
        layer = layers.size() - 1;
    }
    for (const auto& c : o.components())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->IsActiveAndEnabled())
            layers[layer].widgets.push_back(w);
    for (const GameObject* child : o.children()) CollectShown(*child, layer, layers);
}

}  // namespace

std::vector<Widget*> ShownWidgets(const Scene& scene) {
    Scene::CanvasCache& cache = scene.canvasCache();
    if (cache.shownVersion == scene.canvasVersion()) return cache.shown;
    std::vector<Layer> layers(1);
    for (const auto& o : scene.objects())
        if (!o->parent() && !o->destroyed()) CollectShown(*o, 0, layers);
    std::stable_sort(layers.begin() + 1, layers.end(), [](const Layer& a, const Layer& b) {
        return std::pair(a.since, a.order) < std::pair(b.since, b.order);
    });
    cache.shown.clear();
    for (const Layer& l : layers)
        cache.shown.insert(cache.shown.end(), l.widgets.begin(), l.widgets.end());
    cache.shownVersion = scene.canvasVersion();
    return cache.shown;
}

bool TakesPointer(const Widget& w) {
    if (dynamic_cast<const Panel*>(&w)) return w.color.a > 0.f;
    if (auto* s = dynamic_cast<const Slider*>(&w)) return s->interactable;
    return dynamic_cast<const Button*>(&w) || dynamic_cast<const Toggle*>(&w) ||
           dynamic_cast<const Dropdown*>(&w) || dynamic_cast<const InputField*>(&w) ||
           dynamic_cast<const PointerArea*>(&w);
}

Widget* TopmostAt(const std::vector<Widget*>& shown, glm::vec2 canvas) {
    Panel* top = TopDialog(shown);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (top && DialogOf((*it)->gameObject()) != top) break;
        if (TakesPointer(**it) && Resolve((*it)->rect).Contains(canvas.x, canvas.y)) return *it;
    }
    return top;
}

}  // namespace bd::ui
