#include "flow/levels/StuntsLevelLoader.h"

#include "progress/StoreKeys.h"

namespace bd {

void StuntsLevelLoader::Awake() { ShowOnlyStored(keys::kLevelID); }

}  // namespace bd
