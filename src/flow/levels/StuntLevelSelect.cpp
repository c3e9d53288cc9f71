/*
 * Runs the shared level list over the stunt levels' own keys. The count read into temp on waking
 * governs both the locks and the presses SelectLevel accepts, and an accepted index waits in
 * tempID until SelectLevelNow.
 */
#include "flow/levels/StuntLevelSelect.h"

#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

// A constructor's initializer list cannot name inherited fields, so the base's default keys are
// replaced in the body.
StuntLevelSelect::StuntLevelSelect() : LevelListBase("Day_Car_Stunts") {
    progressKey = keys::kStuntsLevelNum;
    starKey = keys::kStuntsStar;
    levelKey = keys::kLevelStuntsID;
}

void StuntLevelSelect::Awake() {
    temp = store().ReadInt(progressKey);
    // Includes temp itself: a stored 0 still frees lock 0, and a stored 2 frees locks 0 to 2.
    for (std::int64_t i = 0; i <= temp && i < static_cast<std::int64_t>(Locks.size()); ++i)
        HideLock(i);
    for (int i = 0; i < LevelCount(); ++i) ShowStars(i);
}

void StuntLevelSelect::SelectLevel(std::int32_t id) {
    if (id >= 0 && id <= temp) {
        Accept(id);
    } else {
        ExplainLocked(id);
    }
}

void StuntLevelSelect::SelectLevelNow() { StartChosen(levelKey.c_str(), levelName); }

void StuntLevelSelect::Describe(Describer& d) {
    LevelListBase::Describe(d);
    d.Field("levelKey", levelKey);
    d.Op("SelectLevel", [this](std::int32_t id) { SelectLevel(id); });
    d.Op("SelectLevelNow", [this] { SelectLevelNow(); });
}

}  // namespace bd
