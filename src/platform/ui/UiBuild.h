/*
 * Declares the makers that scene builders use to put widgets on the canvas, and At, which writes a
 * layout rectangle in one expression. Each maker returns the widget component rather than its
 * object, so the caller can go on to set fields or listen to events.
 */
#pragma once

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bd::ui {

// Small helpers for scene builders: each makes one object carrying one widget.
Panel* MakePanel(Scene& s, const std::string& name, UiRect r, glm::vec4 color,
                 GameObject* parent = nullptr);
// A dialog: a modal panel (see PanelStack.h).
Panel* MakeDialog(Scene& s, const std::string& name, UiRect r, glm::vec4 color,
                  GameObject* parent = nullptr);
// A text takes no pointer, so one laid over a button leaves the button pressable.
Text* MakeText(Scene& s, const std::string& name, const std::string& text, UiRect r,
               GameObject* parent = nullptr, float fontSize = 26);
Button* MakeButton(Scene& s, const std::string& name, const std::string& label, UiRect r,
                   GameObject* parent = nullptr);
Image* MakeImage(Scene& s, const std::string& name, UiRect r, glm::vec4 color,
                 GameObject* parent = nullptr);
// Give the slider its value after this call, since SetValue clamps to the range set here.
Slider* MakeSlider(Scene& s, const std::string& name, UiRect r, float min, float max,
                   GameObject* parent = nullptr);
// The toggle starts off; SetIsOnWithoutNotify sets another first state without raising the event.
Toggle* MakeToggle(Scene& s, const std::string& name, const std::string& label, UiRect r,
                   GameObject* parent = nullptr);
Dropdown* MakeDropdown(Scene& s, const std::string& name, std::vector<std::string> options,
                       UiRect r, GameObject* parent = nullptr);
InputField* MakeInputField(Scene& s, const std::string& name, const std::string& placeholder,
                           UiRect r, GameObject* parent = nullptr);

// x and y place the centre, not a corner: At(Anchor::TopLeft, 100, 40, 160, 48) covers x from 20
// to 180 and y from 16 to 64.
constexpr UiRect At(Anchor a, float x, float y, float w, float h) { return {a, x, y, w, h}; }

}  // namespace bd::ui
