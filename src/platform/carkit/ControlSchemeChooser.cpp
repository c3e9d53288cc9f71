/*
 * Keeps the chosen control scheme as a stored integer and colours the buttons to match. Choose
 * writes before calling Mark, because Mark reads the stored value back, and tells listeners last.
 */
#include "platform/carkit/ControlSchemeChooser.h"

#include "platform/store/ProgressStore.h"
#include "platform/ui/Button.h"

namespace bd {

void ControlSchemeChooser::Start() { Mark(); }

void ControlSchemeChooser::Choose(int scheme) {
    if (key.empty()) return;
    store().WriteInt(key, scheme);
    Mark();
    onChosen.Invoke(scheme);
}

int ControlSchemeChooser::chosen() const { return key.empty() ? 0 : store().ReadInt(key); }

void ControlSchemeChooser::Mark() {
    const int stored = chosen();
    // Buttons and schemes pair up by index, so extras in the longer list are ignored.
    for (std::size_t i = 0; i < choices.size() && i < schemes.size(); ++i)
        if (choices[i]) choices[i]->color = schemes[i] == stored ? chosenColour : idleColour;
}

void ControlSchemeChooser::Describe(Describer& d) {
    d.Field("key", key);
    d.Field("schemes", schemes);
    d.Property("chosen", [this] { return Value(static_cast<std::int64_t>(chosen())); });
    d.Op("Choose", [this](int scheme) { Choose(scheme); });
}

}  // namespace bd
