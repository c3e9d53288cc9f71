/*
 * Writes the stored level number into a text as "n/20" once, on waking; later changes in the store
 * are not followed.
 */
#include "flow/levels/LevelCounter.h"

#include <string>

#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"

namespace bd {

void LevelCounter::Awake() {
    if (CountParkingLevel)
        CountParkingLevel->text = std::to_string(store().ReadInt(keys::kLevelNum)) + "/20";
}

void LevelCounter::Describe(Describer& d) { d.Field("CountParkingLevel", CountParkingLevel); }

}  // namespace bd
