/*
 * Adds the string and font size to the base widget's description.
 */
#include "platform/ui/Text.h"

namespace bd {

void Text::Describe(Describer& d) {
    Widget::Describe(d);
    d.Field("text", text);
    d.Field("fontSize", fontSize);
}

}  // namespace bd
