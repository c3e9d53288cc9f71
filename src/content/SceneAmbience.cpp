/*
 * Picks the looping clip and volume for a kind of place; values outside the enum get the yard's.
 */
#include "content/SceneAmbience.h"

namespace bd {

AmbienceSound AmbienceOf(Ambience kind) {
    switch (kind) {
        case Ambience::Garage:
            return {"hum", 0.5f};
        case Ambience::City:
            return {"traffic", 0.45f};
        case Ambience::Yard:
            return {"outdoors", 0.45f};
    }
    return {"outdoors", 0.45f};
}

}  // namespace bd
