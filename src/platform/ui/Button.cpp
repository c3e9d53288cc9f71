#include "platform/ui/Button.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bd {

bool Button::Press() {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    onClick.Invoke();
    return true;
}

bool Button::PressDown() {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    if (held_) return true;
    held_ = true;
    onDown.Invoke();
    return true;
}

void Button::PressUp() {
    if (!held_) return;
    held_ = false;
    onUp.Invoke();
}

void Button::OnDisable() { PressUp(); }

void Button::Update() {
    if (!shortcut.empty() && interactable && engine().input.TakeKeyDown(shortcut)) Press();
}

void Button::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("label", label);
    d.Field("interactable", interactable);
    d.Field("shortcut", shortcut);
    d.Property("held", [this] { return Value(held_); });
    d.Op("Press", [this] { Press(); });
    d.Op("PressDown", [this] { PressDown(); });
    d.Op("PressUp", [this] { PressUp(); });
}

}  // namespace bd
