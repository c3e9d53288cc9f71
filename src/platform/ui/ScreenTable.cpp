/*
 * Builds a screen from table rows. BuildScreen takes the rows in order, has a Builder make each
 * one's widgets, and records the resulting object by name so that later rows and the caller can
 * find it. Button rows also get a listener that hands their action text to RunButtonAction on each
 * press.
 */
#include "platform/ui/ScreenTable.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

// "Off|2x|4x" gives three entries. Empty text gives one empty entry, so the list is never empty.
std::vector<std::string> Entries(std::string_view text) {
    std::vector<std::string> out;
    while (true) {
        const std::size_t bar = text.find('|');
        out.emplace_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return out;
        text.remove_prefix(bar + 1);
    }
}

// Lives for one BuildScreen call; the scene and look are borrowed, and `built` grows row by row.
struct Builder {
    Scene& s;
    const ScreenLook& look;
    GameObject* root;
    BuiltScreen built;

    // Rows made so far win over scene objects of the same name. A parent row has to come before
    // its children, or the search moves on to the scene.
    GameObject* ParentOf(const ScreenItem& item) const {
        if (item.parent.empty()) return root;
        if (GameObject* o = built.Object(item.parent)) return o;
        return s.Find(std::string(item.parent), true);
    }

    GameObject* Make(const ScreenItem& item) {
        const std::string name(item.name), label(item.label);
        GameObject* parent = ParentOf(item);
        const UiRect& r = item.rect;
        switch (item.kind) {
            case ScreenKind::Panel: {
                Panel* p = ui::MakePanel(s, name, r, item.colour.value_or(look.bar), parent);
                p->SetModal(item.modal.value_or(false));
                return &p->gameObject();
            }
            case ScreenKind::Window: {
                Panel* p = ui::MakeDialog(s, name, r, item.colour.value_or(look.window), parent);
                p->SetModal(item.modal.value_or(true));
                GameObject* w = &p->gameObject();
                // The title's centre lies 34 units below the window's top edge: with y 0 and
                // height 520 that is -226. It is 40 units narrower than the window, 20 on each
                // side.
                ui::MakeText(s, name + "Title", label,
                             ui::At(r.anchor, r.x, r.y - r.h / 2 + 34, r.w - 40, 44), w,
                             item.fontSize > 0 ? item.fontSize : look.titleSize)
                    ->color = look.accent;
                w->SetActive(false);
                return w;
            }
            case ScreenKind::Image: {
                Image* i = ui::MakeImage(s, name, r, item.colour.value_or(look.bar), parent);
                i->templatePicture = std::string(item.picture);
                return &i->gameObject();
            }
            case ScreenKind::Text: {
                Text* t = ui::MakeText(s, name, label, r, parent,
                                       item.fontSize > 0 ? item.fontSize : look.textSize);
                if (item.colour) t->color = *item.colour;
                t->align = item.align;
                return &t->gameObject();
            }
            case ScreenKind::Button: {
                class Button* b = ui::MakeButton(s, name, label, r, parent);
                b->color = item.colour.value_or(look.button);
                if (item.fontSize > 0) b->fontSize = item.fontSize;
                b->shortcut = std::string(item.shortcut);
                // The action is copied into a string, so the listener does not depend on the
                // table's text.
                if (!item.action.empty()) RunOnPress(*b, std::string(item.action));
                return &b->gameObject();
            }
            case ScreenKind::Badge:
                return MakeBadge(item, parent);
            case ScreenKind::Slider:
                return &ui::MakeSlider(s, name, r, 0.f, 1.f, parent)->gameObject();
            case ScreenKind::Entry:
                return &ui::MakeInputField(s, name, label, r, parent)->gameObject();
            case ScreenKind::Toggle: {
                Toggle* t = ui::MakeToggle(s, name, label, r, parent);
                if (item.colour) t->color = *item.colour;
                return &t->gameObject();
            }
            case ScreenKind::Choice:
                return &ui::MakeDropdown(s, name, Entries(item.label), r, parent)->gameObject();
        }
        return nullptr;
    }

    GameObject* MakeBadge(const ScreenItem& item, GameObject* parent) {
        const std::string name(item.name);
        const UiRect& r = item.rect;
        GameObject* badge =
            &ui::MakePanel(s, name, r, item.colour.value_or(look.bar), parent)->gameObject();
        // The caption gets 38% of the width and the amount the rest, less 16 units of margin. For
        // a 200 wide badge centred at 0, the caption is 76 wide from -92 to -16, and the amount is
        // 108 wide from -16 to 92.
        const float captionWidth = r.w * 0.38f;
        Text* caption = ui::MakeText(
            s, name + "Caption", std::string(item.label),
            ui::At(r.anchor, r.x - r.w / 2 + captionWidth / 2 + 8, r.y, captionWidth, r.h), badge,
            20);
        caption->color = look.accent;
        caption->align = TextAlign::Left;
        Text* amount = ui::MakeText(
            s, name + "Amount", "0",
            ui::At(r.anchor, r.x + captionWidth / 2, r.y, r.w - captionWidth - 16, r.h), badge, 26);
        amount->align = TextAlign::Right;
        // Recorded here because BuildScreen adds only the object returned for the row, which is
        // the badge itself.
        built.Add(name + "Amount", &amount->gameObject());
        return badge;
    }
};

}  // namespace

void RunOnPress(class Button& button, std::string action) {
    Scene* scene = &button.scene();
    GameObject* object = &button.gameObject();
    // The text is resolved at each press, not now, so it may name objects that are made after this
    // button.
    button.AddListener([scene, object, action = std::move(action)] {
        const std::string error = RunButtonAction(*scene, action);
        if (!error.empty()) scene->engine().log.Write("Button " + object->name + ": " + error);
    });
}

GameObject* BuiltScreen::Object(std::string_view name) const {
    auto it = objects_.find(std::string(name));
    return it == objects_.end() ? nullptr : it->second;
}

BuiltScreen BuildScreen(Scene& s, std::span<const ScreenItem> items, const ScreenLook& look,
                        GameObject* root) {
    Builder b{s, look, root, {}};
    for (const ScreenItem& item : items) {
        GameObject* o = b.Make(item);
        // Hiding comes after the row is complete; a window is already inactive by then.
        if (item.hidden) o->SetActive(false);
        // A repeated name replaces the earlier entry, so later children and lookups get the newest
        // object.
        b.built.Add(item.name, o);
    }
    // `built` is a member of a local, which a plain return would copy.
    return std::move(b.built);
}

}  // namespace bd
