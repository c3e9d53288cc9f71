#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace bd {

class Button;

// A screen declared as data: one row per widget, in the order they are made (later rows draw
// over earlier ones of the same panel). A table is plain constants (ui::At lays out a row on
// the 1280x720 canvas), so it can live in its own file and be read at a glance:
//
//     constexpr ScreenItem kQuests[] = {
//         UiButton("QuestsButton", "Quests", At(A::TopLeft, 900, 110, 150, 56), "show QuestsPanel")
//             .In("HomePanel"),
//         UiWindow("QuestsPanel", "QUESTS", At(A::Center, 0, 0, 760, 520)),
//         UiButton("ClaimFiveParking", "Claim", At(A::Center, 250, -120, 160, 56),
//                  "QuestController.ClaimFiveParking").In("QuestsPanel").Tint(kGoColour),
//         UiButton("QuestsClose", "Close", At(A::Center, 0, 200, 220, 60), "hide QuestsPanel")
//             .In("QuestsPanel"),
//     };
//
// A row's parent is named: a row of the same table, else any object already in the scene, so a
// table of one feature can add a button to a panel that another table made. A button's action
// is what a press does (see RunButtonAction): an operation of a component, showing or hiding
// an object, or loading a scene.
enum class ScreenKind {
    Panel,   // a rectangle that holds others; hiding it hides them
    Window,  // a dialog in the window colour with its title near the top, hidden at first
    Image,   // a coloured rectangle
    Text,    // a label
    Button,  // a button that runs its action when pressed
    Badge,   // a wallet badge: a bar with a caption and an amount text named name + "Amount"
    Slider,  // a slider from 0 to 1; the builder of the screen sets another range if it needs one
    Entry,   // a text entry; the label is its placeholder
    Toggle,  // an on/off switch with its label beside it, off at first
    Choice,  // a drop-down; the label holds its entries between '|' ("Off|2x|4x"), the first chosen
};

struct ScreenItem {
    ScreenKind kind = ScreenKind::Panel;
    std::string_view name{};
    std::string_view label{};  // a window's title, a text's words, a button's label, a caption
    UiRect rect{};
    std::string_view action{};  // buttons only
    std::string_view parent{};  // empty: the screen's root
    std::optional<glm::vec4> colour{};
    float fontSize = 0;  // 0: the kind's usual size
    TextAlign align = TextAlign::Center;
    std::string_view shortcut{};  // buttons: a key that presses it while shown
    bool hidden = false;
    std::optional<bool> modal{};  // a dialog; by default windows are and panels are not
    std::string_view picture{};   // images: an object template to show a picture of

  private:
    // Defined before its callers: clang evaluates the constant tables before it would
    // instantiate a member template defined further down.
    template <typename T, typename V>
    constexpr ScreenItem With(T ScreenItem::*field, V value) const {
        ScreenItem i = *this;
        i.*field = value;
        return i;
    }

  public:
    constexpr ScreenItem In(std::string_view p) const { return With(&ScreenItem::parent, p); }
    constexpr ScreenItem Tint(glm::vec4 c) const {
        ScreenItem i = *this;
        i.colour = c;
        return i;
    }
    constexpr ScreenItem Font(float size) const { return With(&ScreenItem::fontSize, size); }
    constexpr ScreenItem Aligned(TextAlign a) const { return With(&ScreenItem::align, a); }
    constexpr ScreenItem Key(std::string_view k) const { return With(&ScreenItem::shortcut, k); }
    constexpr ScreenItem Hidden() const { return With(&ScreenItem::hidden, true); }
    constexpr ScreenItem Picture(std::string_view t) const { return With(&ScreenItem::picture, t); }
    constexpr ScreenItem Modal() const { return With(&ScreenItem::modal, std::optional(true)); }
    // A window that is a page of its screen rather than a dialog over it.
    constexpr ScreenItem Modeless() const { return With(&ScreenItem::modal, std::optional(false)); }
};

constexpr ScreenItem UiPanel(std::string_view name, UiRect r, glm::vec4 colour) {
    return {.kind = ScreenKind::Panel, .name = name, .rect = r, .colour = colour};
}
constexpr ScreenItem UiWindow(std::string_view name, std::string_view title, UiRect r) {
    return {.kind = ScreenKind::Window, .name = name, .label = title, .rect = r};
}
constexpr ScreenItem UiImage(std::string_view name, UiRect r, glm::vec4 colour) {
    return {.kind = ScreenKind::Image, .name = name, .rect = r, .colour = colour};
}
constexpr ScreenItem UiText(std::string_view name, std::string_view text, UiRect r) {
    return {.kind = ScreenKind::Text, .name = name, .label = text, .rect = r};
}
constexpr ScreenItem UiButton(std::string_view name, std::string_view label, UiRect r,
                              std::string_view action) {
    return {.kind = ScreenKind::Button, .name = name, .label = label, .rect = r, .action = action};
}
constexpr ScreenItem UiBadge(std::string_view name, std::string_view caption, UiRect r) {
    return {.kind = ScreenKind::Badge, .name = name, .label = caption, .rect = r};
}
constexpr ScreenItem UiSlider(std::string_view name, UiRect r) {
    return {.kind = ScreenKind::Slider, .name = name, .rect = r};
}
constexpr ScreenItem UiEntry(std::string_view name, std::string_view placeholder, UiRect r) {
    return {.kind = ScreenKind::Entry, .name = name, .label = placeholder, .rect = r};
}
constexpr ScreenItem UiToggle(std::string_view name, std::string_view label, UiRect r) {
    return {.kind = ScreenKind::Toggle, .name = name, .label = label, .rect = r};
}
constexpr ScreenItem UiChoice(std::string_view name, std::string_view entries, UiRect r) {
    return {.kind = ScreenKind::Choice, .name = name, .label = entries, .rect = r};
}

// The colours and sizes a screen's kinds take when a row does not give its own.
struct ScreenLook {
    glm::vec4 window;  // windows
    glm::vec4 bar;     // panels, images and badges
    glm::vec4 accent;  // window titles and badge captions
    glm::vec4 button;
    float titleSize;
    float textSize;
};

// Rows made at run time, such as one card per entry of a list: holds the texts the rows name.
class ScreenRows {
  public:
    // A copy of `text` that lives as long as these rows.
    std::string_view Keep(std::string text) { return texts_.emplace_back(std::move(text)); }
    void Add(const ScreenItem& item) { rows_.push_back(item); }
    std::span<const ScreenItem> Rows() const { return rows_; }

  private:
    std::deque<std::string> texts_;  // a deque never moves what it holds
    std::vector<ScreenItem> rows_;
};

// The objects a table made, by name, for the scene builder to wire into its components.
class BuiltScreen {
  public:
    GameObject* Object(std::string_view name) const;
    template <typename W>
    W* Get(std::string_view name) const {
        GameObject* o = Object(name);
        return o ? o->GetComponent<W>() : nullptr;
    }
    void Add(std::string_view name, GameObject* o) { objects_[std::string(name)] = o; }

  private:
    std::unordered_map<std::string, GameObject*> objects_;
};

// Adds a press action to a button that runs `action` (see RunButtonAction); an action naming
// something the scene lacks writes a log line instead.
void RunOnPress(Button& button, std::string action);

// Makes the rows' widgets in order under `root` (or at the top level), and gives each button a
// press action that runs its row's action.
BuiltScreen BuildScreen(Scene& s, std::span<const ScreenItem> items, const ScreenLook& look,
                        GameObject* root = nullptr);

}  // namespace bd
