/*
 * Reports each change of a panel's modal flag to the scene, whether set by call or field.
 */
#include "platform/ui/Panel.h"

#include "platform/Scene.h"

namespace bd {

void Panel::SetModal(bool on) {
    if (modal_ == on) return;
    modal_ = on;
    scene().CanvasChanged();
}

void Panel::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("modal", modal_, [this] { scene().CanvasChanged(); });
}

}  // namespace bd
