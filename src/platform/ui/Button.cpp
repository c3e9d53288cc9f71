#include "platform/ui/Button.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/PanelStack.h"

namespace bd {

bool Button::Usable() const {
    return interactable && gameObject().activeInHierarchy() && ui::TakesInput(gameObject());
}

bool Button::Press() {
    if (!Usable()) return false;
    onClick.Invoke();
    return true;
}

bool Button::PressDown() {
    if (!Usable()) return false;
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
    // A dialog opened over a held button takes the hold away, as hiding the button would.
    if (held_ && !ui::TakesInput(gameObject())) PressUp();
    // A shortcut under an open dialog leaves the key to the dialog's own buttons.
    Input& keys = engine().input;
    if (shortcut.empty() || !interactable || !keys.GetKeyDown(shortcut)) return;
    if (ui::TakesInput(gameObject()) && keys.TakeKeyDown(shortcut)) Press();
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
