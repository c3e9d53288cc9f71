/*
 * Hands the stunt key to the shared loader on waking.
 */
#include "flow/levels/LevelLoaderStunts.h"

namespace bd {

void LevelLoaderStunts::Awake() { ShowOnlyStored("LevelStuntsID"); }

}  // namespace bd
