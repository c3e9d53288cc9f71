#include "flow/levels/LevelSelect.h"

#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void LevelSelect::Awake() {
    temp = store().ReadInt(progressKey);
    // Level 0 is always open: lock i falls once i levels are done. Bounded by the locks, so a
    // huge stored count costs nothing.
    for (std::int64_t i = 1; i <= temp && i < static_cast<std::int64_t>(Locks.size()); ++i)
        HideLock(i);
    for (int i = 0; i < LevelCount(); ++i) ShowStars(i);
}

void LevelSelect::SelectLevel(std::int32_t id) {
    if (id <= temp) {
        Accept(id);
    } else {
        ExplainLocked(id);
    }
}

void LevelSelect::SelectLevelNow() { StartChosen(keys::kLevelID, "Day_Car_Parking"); }

void LevelSelect::SelectLevelCityParking() { StartChosen(keys::kLevelIDCITY, "Day_Car_Parking"); }

void LevelSelect::Describe(Describer& d) {
    LevelListBase::Describe(d);
    d.Op("SelectLevel", [this](std::int32_t id) { SelectLevel(id); });
    d.Op("SelectLevelNow", [this] { SelectLevelNow(); });
    d.Op("SelectLevelCityParking", [this] { SelectLevelCityParking(); });
}

}  // namespace bd
