/*
 * Shows a single stored group on waking; the key is a described field rather than a constant.
 */
#include "flow/levels/StuntsLevelLoader.h"

#include "progress/StoreKeys.h"

namespace bd {

void StuntsLevelLoader::Awake() { ShowOnlyStored(levelKey.c_str()); }

void StuntsLevelLoader::Describe(Describer& d) {
    LevelGroupLoader::Describe(d);
    d.Field("levelKey", levelKey);
}

}  // namespace bd
