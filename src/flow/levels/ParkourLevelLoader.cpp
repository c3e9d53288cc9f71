/*
 * Restarts the running scene on a fixed level group; the index is stored before the reload so that
 * a loader waking there can read it.
 */
#include "flow/levels/ParkourLevelLoader.h"

#include "platform/Engine.h"
#include "progress/StoreKeys.h"

namespace bd {

void ParkourLevelLoader::LoadLevel() {
    store().WriteInt(levelKey, 2);
    engine().LoadScene(scene().name());
}

void ParkourLevelLoader::Describe(Describer& d) {
    LevelGroupLoader::Describe(d);
    d.Field("levelKey", levelKey);
    d.Op("LoadLevel", [this] { LoadLevel(); });
}

}  // namespace bd
