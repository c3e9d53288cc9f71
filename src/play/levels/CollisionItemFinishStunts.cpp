/*
 * Adds the counter's key to the fields the base class describes.
 */
#include "play/levels/CollisionItemFinishStunts.h"

namespace bd {

void CollisionItemFinishStunts::Describe(Describer& d) {
    LevelFinishItem::Describe(d);
    d.Field("stuntsCountKey", stuntsCountKey);
}

}  // namespace bd
