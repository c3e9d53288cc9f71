/*
 * Copies the source's string onto the object's own Text at each late update, if both exist.
 */
#include "platform/ui/TextMirror.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace bd {

void TextMirror::LateUpdate() {
    auto* own = own_.On(gameObject());
    if (own && source) own->text = source->text;
}

}  // namespace bd
