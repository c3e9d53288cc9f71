/*
 * Exposes the four driving inputs as reflection fields under their member names.
 */
#include "platform/carkit/CarInputs.h"

namespace bd {

void CarInputs::Describe(Describer& d) {
    d.Field("motorInput", motorInput);
    d.Field("steerInput", steerInput);
    d.Field("handBrake", handBrake);
    d.Field("reversing", reversing);
}

}  // namespace bd
