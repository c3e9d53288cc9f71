#pragma once

#include <string>

#include "platform/Event.h"
#include "platform/ui/Widget.h"

namespace bd {

// A button: pressing it runs its press actions in the order they were added.
class Button : public Widget {
    BD_COMPONENT(Button)
public:
    std::string label;
    float fontSize = 26;
    bool interactable = true;
    // A key that presses the button while it is shown ("escape" for pause), or none.
    std::string shortcut;
    Event<> onClick;

    int AddListener(std::function<void()> fn) { return onClick.AddListener(std::move(fn)); }
    void RemoveListener(int id) { onClick.RemoveListener(id); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }
    // What a player's press does: nothing on a hidden or non-interactable button.
    bool Press();
    void Update() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
