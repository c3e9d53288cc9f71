#include "platform/ui/Button.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bd {

bool Button::Press() {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    onClick.Invoke();
    return true;
}

void Button::Update() {
    if (!shortcut.empty() && interactable && engine().input.TakeKeyDown(shortcut)) Press();
}

void Button::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("label", label);
    d.Field("interactable", interactable);
    d.Field("shortcut", shortcut);
    d.Op("Press", [this] { Press(); });
}

}  // namespace bd
