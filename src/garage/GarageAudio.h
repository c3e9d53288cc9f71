#pragma once

#include "platform/Component.h"

namespace bd {

// Marks the object that carries the garage's sound sources; it has no behaviour of its own.
class GarageAudio : public Component {
    BD_COMPONENT(GarageAudio)
};

}  // namespace bd
