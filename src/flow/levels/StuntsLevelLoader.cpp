#include "flow/levels/StuntsLevelLoader.h"

namespace bd {

void StuntsLevelLoader::Awake() { ShowOnlyStored("LevelID"); }

}  // namespace bd
