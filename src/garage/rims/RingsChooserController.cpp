/*
 * Exposes the picture slots by name, index 0 as R1 through index 13 as R14.
 */
#include "garage/rims/RingsChooserController.h"

#include <string>

#include "platform/ui/Image.h"

namespace bd {

void RingsChooserController::Describe(Describer& d) {
    for (int i = 0; i < kPictures; ++i) d.Field("R" + std::to_string(i + 1), R[i]);
}

}  // namespace bd
