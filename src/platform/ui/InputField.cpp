/*
 * Holds the typed text, cut to a limit, and reports changes made through SetText.
 */
#include "platform/ui/InputField.h"

namespace bd {

void InputField::SetText(const std::string& t) {
    std::string next = t;
    // The limit counts bytes: with a limit of 2, "aé" (3 bytes) would be cut inside "é", so it
    // becomes "a".
    if (characterLimit > 0 && next.size() > static_cast<std::size_t>(characterLimit)) {
        std::size_t cut = static_cast<std::size_t>(characterLimit);
        // Never split a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
        next.resize(cut);
    }
    if (next == text_) return;
    text_ = next;
    onValueChanged.Invoke(text_);
}

void InputField::Describe(Describer& d) {
    Widget::Describe(d);
    d.Property("text", [this] { return Value(text_); });
    d.Field("placeholder", placeholder);
    d.Op("SetText", [this](std::string t) { SetText(t); });
}

}  // namespace bd
