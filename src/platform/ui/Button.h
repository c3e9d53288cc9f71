#pragma once

#include <string>

#include "platform/Event.h"
#include "platform/ui/Widget.h"

namespace bd {

// A button: pressing it runs its press actions in the order they were added. Controls that
// act while held (a throttle) listen to onDown and onUp instead: the pointer going down on
// the button and letting go of it, wherever it is let go. A held button that is hidden or
// destroyed, or covered by a dialog, is let go of, so a hold never outlives the button.
class Button : public Widget {
    BD_COMPONENT(Button)
public:
    std::string label;
    float fontSize = 26;
    bool interactable = true;
    // A key that presses the button while it is shown and takes input ("escape" for pause), or
    // none.
    std::string shortcut;
    Event<> onClick;
    Event<> onDown;
    Event<> onUp;

    int AddListener(std::function<void()> fn) { return onClick.AddListener(std::move(fn)); }
    void RemoveListener(int id) { onClick.RemoveListener(id); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }
    // What a player's press does: nothing on a hidden or non-interactable button, or on one
    // under the newest open dialog.
    bool Press();
    // The pointer goes down on the button: nothing on a hidden or non-interactable one.
    bool PressDown();
    // The pointer lets go: runs onUp when the button is held, else nothing.
    void PressUp();
    bool held() const { return held_; }
    // Shown, interactable and not under a dialog: what a press needs.
    bool Usable() const;
    void Update() override;
    void OnDisable() override;
    void Describe(Describer& d) override;

  private:
    bool held_ = false;
};

}  // namespace bd
