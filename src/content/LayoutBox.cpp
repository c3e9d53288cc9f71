/*
 * Lists a level box's kind, size and colour as separately named numbers, leaving out the colour's
 * alpha.
 */
#include "content/LayoutBox.h"

namespace bd {

void LayoutBox::Describe(Describer& d) {
    d.Field("kind", kind);
    d.Field("sizeX", size.x);
    d.Field("sizeY", size.y);
    d.Field("sizeZ", size.z);
    d.Field("colorR", color.r);
    d.Field("colorG", color.g);
    d.Field("colorB", color.b);
}

}  // namespace bd
