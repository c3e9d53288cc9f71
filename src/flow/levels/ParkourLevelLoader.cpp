#include "flow/levels/ParkourLevelLoader.h"

#include "platform/Engine.h"
#include "progress/StoreKeys.h"

namespace bd {

void ParkourLevelLoader::LoadLevel() {
    store().WriteInt(keys::kLevelID, 2);
    engine().LoadScene(scene().name());
}

void ParkourLevelLoader::Describe(Describer& d) {
    LevelGroupLoader::Describe(d);
    d.Op("LoadLevel", [this] { LoadLevel(); });
}

}  // namespace bd
