/*
 * Builds widgets for scene code. Every maker goes through Make, which creates the object, adds the
 * widget component and sets its rectangle; the maker then fills in the fields of its own kind.
 * What a maker does not set keeps the default of its class.
 */
#include "platform/ui/UiBuild.h"

namespace bd::ui {
namespace {

// The parent decides the place in the tree, not the position: Resolve works from the canvas alone,
// so a child's rectangle is given in canvas terms too.
template <typename W>
W* Make(Scene& s, const std::string& name, UiRect r, GameObject* parent) {
    auto* w = s.CreateObject(name, parent)->AddComponent<W>();
    w->rect = r;
    return w;
}

}  // namespace

// A color with alpha 0 makes a panel that presses pass through (see TakesPointer).
Panel* MakePanel(Scene& s, const std::string& name, UiRect r, glm::vec4 color, GameObject* parent) {
    auto* p = Make<Panel>(s, name, r, parent);
    p->color = color;
    return p;
}

Panel* MakeDialog(Scene& s, const std::string& name, UiRect r, glm::vec4 color,
                  GameObject* parent) {
    Panel* p = MakePanel(s, name, r, color, parent);
    // A modal panel gets a layer of its own in ShownWidgets, so its children draw above the
    // widgets on no dialog.
    p->SetModal(true);
    return p;
}

Text* MakeText(Scene& s, const std::string& name, const std::string& text, UiRect r,
               GameObject* parent, float fontSize) {
    auto* t = Make<Text>(s, name, r, parent);
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

Button* MakeButton(Scene& s, const std::string& name, const std::string& label, UiRect r,
                   GameObject* parent) {
    auto* b = Make<Button>(s, name, r, parent);
    b->label = label;
    // Replaces the white tint that widgets start with.
    b->color = {0.16f, 0.45f, 0.85f, 1.f};
    return b;
}

Image* MakeImage(Scene& s, const std::string& name, UiRect r, glm::vec4 color, GameObject* parent) {
    auto* i = Make<Image>(s, name, r, parent);
    i->color = color;
    return i;
}

Slider* MakeSlider(Scene& s, const std::string& name, UiRect r, float min, float max,
                   GameObject* parent) {
    auto* sl = Make<Slider>(s, name, r, parent);
    sl->minValue = min;
    sl->maxValue = max;
    return sl;
}

Toggle* MakeToggle(Scene& s, const std::string& name, const std::string& label, UiRect r,
                   GameObject* parent) {
    auto* t = Make<Toggle>(s, name, r, parent);
    t->label = label;
    return t;
}

Dropdown* MakeDropdown(Scene& s, const std::string& name, std::vector<std::string> options,
                       UiRect r, GameObject* parent) {
    auto* d = Make<Dropdown>(s, name, r, parent);
    // The list was taken by value, so moving it here spares a second copy of the strings.
    d->options = std::move(options);
    return d;
}

InputField* MakeInputField(Scene& s, const std::string& name, const std::string& placeholder,
                           UiRect r, GameObject* parent) {
    auto* f = Make<InputField>(s, name, r, parent);
    f->placeholder = placeholder;
    return f;
}

}  // namespace bd::ui
