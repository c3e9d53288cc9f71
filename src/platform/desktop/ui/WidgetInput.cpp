/*
 * Turns pointer and key events into widget actions. PointerDown finds the topmost shown widget and
 * captures the press, PointerMove passes drags on, and PointerUp decides whether the release
 * counts. The held, open and focused widgets are remembered between events as plain pointers, so
 * they are looked up again through Live before they are dereferenced. The capture flag is separate
 * from the held widget, so a release still belongs to the widgets when the pressed one has gone.
 */
#include "platform/desktop/ui/WidgetInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Scene.h"
#include "platform/desktop/ui/WidgetHit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace bd::ui {
namespace {

// Drops the last UTF-8 code point.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        // Continuation bytes have the form 10xxxxxx, so popping goes on to the lead byte: for C3
        // A9 it drops A9, then C3.
        bool continuation = (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80;
        s.pop_back();
        if (!continuation) break;
    }
}

}  // namespace

template <typename T>
T* WidgetInput::Live(const Scene& scene, const Widget* w) const {
    if (!w) return nullptr;
    // Membership first: a widget of a destroyed object must not be touched.
    for (Component* c : scene.components())
        if (c == w) return c->IsActiveAndEnabled() ? dynamic_cast<T*>(c) : nullptr;
    return nullptr;
}

const Widget* WidgetInput::Held(const Scene& scene) const { return Live<Widget>(scene, held_); }
const Dropdown* WidgetInput::OpenDropdown(const Scene& scene) const {
    return Live<Dropdown>(scene, open_);
}
const InputField* WidgetInput::Focused(const Scene& scene) const {
    return Live<InputField>(scene, focused_);
}

bool WidgetInput::PointerDown(Scene& scene, glm::vec2 canvas) {
    if (Dropdown* d = Live<Dropdown>(scene, open_)) {
        // An open list is modal: a press chooses a row or just closes it.
        open_ = nullptr;
        int row = OptionAt(*d, canvas);
        if (row >= 0) d->SetValue(row);
        captured_ = true;
        return true;
    }
    // Live found no usable list, so a stale pointer is dropped here.
    open_ = nullptr;
    Widget* hit = TopmostAt(ShownWidgets(scene), canvas);
    // Done before the early return, so a press on empty space or on a pointer area also ends the
    // edit.
    if (focused_ && hit != focused_) EndEdit(scene);
    // A pointer area reads the game's pointer itself.
    if (!hit || dynamic_cast<PointerArea*>(hit)) return false;
    captured_ = true;
    held_ = hit;
    if (auto* b = dynamic_cast<Button*>(hit)) b->PressDown();
    if (auto* field = dynamic_cast<InputField*>(hit); field && field != focused_) {
        focused_ = field;
        SDL_StartTextInput();
    }
    // Lets a slider jump to the press point without waiting for a move.
    Drag(scene, canvas);
    return true;
}

bool WidgetInput::PointerMove(Scene& scene, glm::vec2 canvas) {
    if (!captured_) return false;
    Drag(scene, canvas);
    return true;
}

bool WidgetInput::PointerUp(Scene& scene, glm::vec2 canvas) {
    if (!captured_) return false;
    captured_ = false;
    Widget* w = Live<Widget>(scene, held_);
    held_ = nullptr;
    // Called before the bounds check, so a button released outside its rectangle still hears the
    // release but is not pressed.
    if (auto* b = dynamic_cast<Button*>(w)) b->PressUp();
    if (!w || !Resolve(w->rect).Contains(canvas.x, canvas.y)) return true;
    if (auto* b = dynamic_cast<Button*>(w)) {
        b->Press();
    } else if (auto* t = dynamic_cast<Toggle*>(w)) {
        t->SetIsOn(!t->isOn());
    } else if (auto* d = dynamic_cast<Dropdown*>(w)) {
        if (!d->options.empty()) open_ = d;
    }
    return true;
}

void WidgetInput::Drag(Scene& scene, glm::vec2 canvas) {
    auto* s = Live<Slider>(scene, held_);
    if (!s) return;
    CanvasBox box = Resolve(s->rect);
    // For a slider at left 100, 200 wide, with a range of 0 to 10, a pointer at 150 gives t = 0.25
    // and passes 2.5 to SetValue.
    float t = box.width > 0.f ? std::clamp((canvas.x - box.left) / box.width, 0.f, 1.f) : 0.f;
    s->SetValue(s->minValue + t * (s->maxValue - s->minValue));
}

bool WidgetInput::HasKeyboard(const Scene& scene) const { return Focused(scene) != nullptr; }

void WidgetInput::Type(Scene& scene, const std::string& utf8) {
    if (auto* f = Live<InputField>(scene, focused_)) f->SetText(f->text() + utf8);
}

void WidgetInput::Key(Scene& scene, EditKey key) {
    auto* f = Live<InputField>(scene, focused_);
    if (!f) return;
    if (key == EditKey::Backspace) {
        std::string t = f->text();
        PopCodePoint(t);
        f->SetText(t);
    } else {
        EndEdit(scene);
    }
}

void WidgetInput::EndEdit(Scene& scene) {
    auto* f = Live<InputField>(scene, focused_);
    // Cleared first, so HasKeyboard is already false while the field's own EndEdit runs.
    focused_ = nullptr;
    SDL_StopTextInput();
    if (f) f->EndEdit();
}

void WidgetInput::Forget() {
    held_ = nullptr;
    open_ = nullptr;
    focused_ = nullptr;
    captured_ = false;
}

}  // namespace bd::ui
