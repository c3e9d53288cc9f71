#include "platform/ui/TextMirror.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace bd {

void TextMirror::LateUpdate() {
    auto* own = gameObject().GetComponent<Text>();
    if (own && source) own->text = source->text;
}

}  // namespace bd
