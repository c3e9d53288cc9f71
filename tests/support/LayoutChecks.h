#pragma once

#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace bd::test {

// Whether `o` is `root` or lies below it.
inline bool Inside(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Whether two canvas boxes share any area (touching edges do not count).
inline bool Overlap(const CanvasBox& a, const CanvasBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace bd::test
