/*
 * Appends the rows of a short-of-funds dialog to a screen table, moving its text and buttons
 * according to which optional parts the caller filled in.
 */
#include "content/NotEnoughWindow.h"

#include <string>

#include "content/MenuLook.h"
#include "platform/ui/UiBuild.h"

namespace bd {

void AddNotEnoughWindow(ScreenRows& rows, const NotEnough& w) {
    using ui::At;
    using A = Anchor;
    const std::string name(w.name);
    // Built names go through Keep because the concatenated string itself dies at the end of the
    // expression.
    auto part = [&](std::string_view given, const char* suffix) {
        return given.empty() ? rows.Keep(name + suffix) : given;
    };
    rows.Add(UiWindow(w.name, w.title, At(A::Center, 0, 0, 600, 320)).In(w.parent));
    const std::string_view text = part(w.messageName, "Text");
    if (w.amount.empty()) {
        rows.Add(UiText(text, w.message, At(A::Center, 0, -25, 540, 70)).In(w.name).Font(24));
    } else {
        // With an amount, the message shrinks and aligns right (x -234 to 66) so that it reads on
        // into the amount, which starts at x 74.
        rows.Add(UiText(text, w.message, At(A::Center, -84, -25, 300, 50))
                     .In(w.name)
                     .Aligned(TextAlign::Right));
        rows.Add(UiText(w.amount, "", At(A::Center, 164, -25, 180, 50))
                     .In(w.name)
                     .Font(30)
                     .Tint(kAccentColour)
                     .Aligned(TextAlign::Left));
    }
    const std::string_view hide = rows.Keep("hide " + name);
    const bool earns = !w.earnAction.empty();
    if (earns)
        rows.Add(UiButton(part(w.earnName, "Earn"), "Earn money", At(A::Center, -140, 95, 240, 60),
                          rows.Keep(std::string(hide) + " ; " + std::string(w.earnAction)))
                     .In(w.name)
                     .Tint(kGoColour));
    // Centred when it stands alone, and at x 140 when the earn button takes x -140.
    rows.Add(UiButton(part(w.closeName, "Close"), "Close",
                      At(A::Center, earns ? 140.f : 0.f, 95, 240, 60), hide)
                 .In(w.name)
                 .Key("escape"));
}

}  // namespace bd
