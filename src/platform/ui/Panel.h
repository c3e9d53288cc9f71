#pragma once

#include "platform/ui/Widget.h"

namespace bd {

// The background of a window or strip of widgets; showing or hiding its object shows or
// hides everything on it.
class Panel : public Widget {
    BD_COMPONENT(Panel)
};

}  // namespace bd
