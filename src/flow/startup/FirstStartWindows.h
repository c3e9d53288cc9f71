#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// The windows a new player answers before anything else, one at a time: the consent question
// until it has been answered ("ConsentWindow" 1), then the nickname window until it has been
// closed ("NicknameWindow" 1). Both come back on every start until then.
class FirstStartWindows : public Component {
    BD_COMPONENT(FirstStartWindows)
  public:
    GameObject* GDPRWindow = nullptr;
    GameObject* NicknameWindow = nullptr;

    // Both windows are made hidden; this shows the first one due.
    void Start() override;
    // Shows the first window still due, unless one of them is open; bound to the consent
    // buttons, after their answer.
    void ShowNext();
    void Describe(Describer& d) override;
};

}  // namespace bd
