/*
 * Works out which dialog is on top and whether an object may take input, by climbing from a widget
 * to its nearest enabled modal panel.
 */
#include "platform/ui/PanelStack.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/WidgetHit.h"

namespace bd::ui {

Panel* DialogOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* p = o->GetComponent<Panel>(); p && p->modal() && p->enabled()) return p;
    return nullptr;
}

Panel* TopDialog(const Scene& scene) {
    Scene::CanvasCache& cache = scene.canvasCache();
    // The cached answer, null included, holds while the canvas version stands, so whatever alters
    // dialogs or their order must change that version.
    if (cache.topVersion != scene.canvasVersion()) {
        cache.top = TopDialog(ShownWidgets(scene));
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
