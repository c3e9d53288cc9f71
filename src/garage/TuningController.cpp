/*
 * Turns the ColorFullbody object on, or does nothing while it is null, and publishes both by name.
 */
#include "garage/TuningController.h"

#include "platform/GameObject.h"

namespace bd {

void TuningController::ColorFullbodyOpen() {
    if (ColorFullbody) ColorFullbody->SetActive(true);
}

void TuningController::Describe(Describer& d) {
    d.Field("ColorFullbody", ColorFullbody);
    d.Op("ColorFullbodyOpen", [this] { ColorFullbodyOpen(); });
}

}  // namespace bd
