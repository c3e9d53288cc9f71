#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class Text;

// A dialog that tells the player something, on the object it shows: Show puts the words into
// its message text and shows the dialog; a button on it hides it again.
class NoticeWindow : public Component {
    BD_COMPONENT(NoticeWindow)
  public:
    Text* message = nullptr;

    void Show(const std::string& words);
    void Describe(Describer& d) override;
};

}  // namespace bd
