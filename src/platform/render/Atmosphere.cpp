/*
 * Exposes the sky colour, channel by channel, and the fog density by name.
 */
#include "platform/render/Atmosphere.h"

namespace bd {

void Atmosphere::Describe(Describer& d) {
    d.Field("skyR", skyColor.r);
    d.Field("skyG", skyColor.g);
    d.Field("skyB", skyColor.b);
    d.Field("fogDensity", fogDensity);
}

}  // namespace bd
