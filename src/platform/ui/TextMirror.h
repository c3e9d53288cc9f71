#pragma once

#include "platform/CachedComponent.h"
#include "platform/Component.h"

namespace bd {

class Text;

// Shows what another text shows, so one value (a wallet's amount) can be read on two screens.
class TextMirror : public Component {
    BD_COMPONENT(TextMirror)
  public:
    Text* source = nullptr;

    void LateUpdate() override;

  private:
    CachedComponent<Text> own_;
};

}  // namespace bd
