#pragma once

#include <glm/glm.hpp>
#include <string>

namespace bd {
class Scene;
class Widget;
class Dropdown;
class InputField;
}  // namespace bd

namespace bd::ui {

enum class EditKey { Backspace, Enter, Escape };

// What the player does to the widgets with the pointer (the left mouse button or the first
// finger) and the keyboard, in canvas units. A press on a widget that takes the pointer
// belongs to the widgets until it is released: it never reaches the game's pointer state.
// Buttons and toggles act on release over the widget they were pressed on, and a button also
// hears the pointer go down and let go (Button::onDown, onUp); sliders follow the drag; a
// drop-down opens its list on release and a press on a row chooses it; a text entry takes the
// keyboard from a press on it until Enter, Escape or a press elsewhere. A press on a pointer
// area is left to the game's pointer, which the area follows.
class WidgetInput {
  public:
    // True when the widgets take this press.
    bool PointerDown(Scene& scene, glm::vec2 canvas);
    // True while the widgets hold the pointer.
    bool PointerMove(Scene& scene, glm::vec2 canvas);
    // True when the press being released belonged to the widgets.
    bool PointerUp(Scene& scene, glm::vec2 canvas);

    // A text entry has the keyboard: typed text and keys go to it, not to the game.
    bool HasKeyboard(const Scene& scene) const;
    void Type(Scene& scene, const std::string& utf8);
    void Key(Scene& scene, EditKey key);

    // Scene switch: nothing is held, open or focused any more.
    void Forget();

    // For drawing. Each is null unless it is still a shown widget of the scene.
    const Widget* Held(const Scene& scene) const;
    const Dropdown* OpenDropdown(const Scene& scene) const;
    const InputField* Focused(const Scene& scene) const;
    bool Holding() const { return captured_; }

  private:
    template <typename T>
    T* Live(const Scene& scene, const Widget* w) const;
    void EndEdit(Scene& scene);
    void Drag(Scene& scene, glm::vec2 canvas);

    const Widget* held_ = nullptr;
    const Dropdown* open_ = nullptr;
    const InputField* focused_ = nullptr;
    bool captured_ = false;  // the press in progress belongs to the widgets
};

}  // namespace bd::ui
