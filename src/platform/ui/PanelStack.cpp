#include "platform/ui/PanelStack.h"

#include <algorithm>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/WidgetHit.h"

namespace bd::ui {

std::uint64_t ShownSince(const GameObject& o) {
    std::uint64_t since = 0;
    for (const GameObject* p = &o; p; p = p->parent()) since = std::max(since, p->shownAt());
    return since;
}

namespace {

std::vector<const GameObject*> PathFromRoot(const GameObject& o) {
    std::vector<const GameObject*> path;
    for (const GameObject* p = &o; p; p = p->parent()) path.push_back(p);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether `a` comes before `b` in the drawing walk: roots in scene order, each followed by its
// children, depth first.
bool BeforeInTree(const Scene& scene, const GameObject& a, const GameObject& b) {
    const auto pa = PathFromRoot(a), pb = PathFromRoot(b);
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size() || i == pb.size()) return pa.size() < pb.size();  // an ancestor first
    const auto first = [&](const auto& list, const GameObject* x, const GameObject* y) {
        for (const auto& entry : list) {
            const GameObject* o = &*entry;
            if (o == x) return true;
            if (o == y) return false;
        }
        return false;
    };
    return i == 0 ? first(scene.objects(), pa[0], pb[0])
                  : first(pa[i - 1]->children(), pa[i], pb[i]);
}

// The open dialog of the top layer of ShownWidgets: of the shown modal panels (each the first
// panel of its object), the one shown last; of two shown together, the later in the tree.
Panel* FindTopDialog(const Scene& scene) {
    Panel* top = nullptr;
    std::uint64_t topSince = 0;
    scene.ForEachOfType<Panel>([&](Panel& p) {
        if (!p.modal() || !p.IsActiveAndEnabled()) return;
        const GameObject& o = p.gameObject();
        if (o.GetComponent<Panel>() != &p) return;
        const std::uint64_t since = ShownSince(o);
        if (!top || since > topSince ||
            (since == topSince && BeforeInTree(scene, top->gameObject(), o))) {
            top = &p;
            topSince = since;
        }
    });
    return top;
}

}  // namespace

Panel* DialogOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* p = o->GetComponent<Panel>(); p && p->modal() && p->enabled()) return p;
    return nullptr;
}

Panel* TopDialog(const Scene& scene) {
    Scene::CanvasCache& cache = scene.canvasCache();
    if (cache.topVersion != scene.canvasVersion()) {
        cache.top = FindTopDialog(scene);
        cache.topVersion = scene.canvasVersion();
    }
    return cache.top;
}

Panel* TopDialog(const std::vector<Widget*>& shown) {
    // The top layer is drawn last, and a dialog's own panel is one of its widgets.
    return shown.empty() ? nullptr : DialogOf(shown.back()->gameObject());
}

bool TakesInput(const GameObject& object) {
    const Panel* top = TopDialog(object.scene());
    return !top || DialogOf(object) == top;
}

}  // namespace bd::ui
