#include "platform/ui/Panel.h"

namespace bd {

void Panel::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("modal", modal);
}

}  // namespace bd
