#include "platform/ui/Button.h"

#include "platform/GameObject.h"

namespace bd {

bool Button::Press() {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    onClick.Invoke();
    return true;
}

void Button::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("label", label);
    d.Field("interactable", interactable);
    d.Op("Press", [this] { Press(); });
}

}  // namespace bd
