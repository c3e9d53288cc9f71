/*
 * Turns a solid hit by the car into stored progress: the contact handler shows the panel, raises
 * the counters, writes the stars, stops the clock and offers its time as a record, then calls
 * AfterRecord for the derived finish. Each of these steps is skipped when its link or key is not
 * set. No latch is kept here, so a new contact records again.
 */
#include "play/levels/LevelFinishItem.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "play/levels/Timer.h"
#include "progress/WalletMath.h"

namespace bd {

void LevelFinishItem::AddToKey(const std::string& key, std::int32_t amount) {
    if (!key.empty()) store().WriteInt(key, SaturatingAdd(store().ReadInt(key), amount));
}

void LevelFinishItem::LevelsLocks() {
    totalLevelLocks = SaturatingAdd(totalLevelLocks, 1);
    if (!progressKey.empty()) store().WriteInt(progressKey, totalLevelLocks);
}

void LevelFinishItem::OnCollisionEnter(GameObject& other) {
    if (CanCollid || other.tag != "Player") return;
    RecordPassedLevel();
}

void LevelFinishItem::RecordPassedLevel() {
    if (SuccessPanel) SuccessPanel->SetActive(true);
    const std::int32_t level = levelKey.empty() ? 0 : store().ReadInt(levelKey);
    // The level is compared before the counter is raised: with onlyNewest, playing level 4 against
    // a stored 4 makes 5, and replaying level 2 then leaves it at 5.
    if (!progressKey.empty() && (!onlyNewest || level == store().ReadInt(progressKey)))
        AddToKey(progressKey, 1);
    AddToKey(passedLevelsKey, 1);
    const std::string levelText = std::to_string(level);
    if (!starKey.empty()) store().WriteInt(starKey + levelText, keys::kMaxStars);
    if (timer) {
        // Only a clock that ran times the run; the finish stops it where it stands.
        const bool running = timer->IsActiveAndEnabled();
        timer->SetEnabled(false);
        if (running) KeepBestTime(levelText);
    }
    AfterRecord();
}

// The clock's time as minutes and seconds, kept when the level has none yet or it is lower.
void LevelFinishItem::KeepBestTime(const std::string& level) {
    if (bestMinutesKey.empty() || bestSecondsKey.empty()) return;
    const double elapsed = timer->timecount;
    // Written as a negated range so that NaN, which fails both comparisons, is rejected along with
    // negative and huge times.
    if (!(elapsed >= 0 && elapsed < 1e9)) return;
    const float minutes = static_cast<float>(std::floor(elapsed / 60));
    // 65.5 s becomes 1 minute and 5.5 seconds; the fraction is kept, so runs within the same
    // second still rank.
    const float seconds = static_cast<float>(elapsed - 60.0 * minutes);
    const std::string mk = bestMinutesKey + level, sk = bestSecondsKey + level;
    const float m = store().ReadFloat(mk), s = store().ReadFloat(sk);
    // A stored 0 and 0 counts as no record. Otherwise minutes decide and seconds break a tie: 1
    // and 5.5 beats 1 and 9.
    const bool none = m == 0 && s == 0;
    if (none || minutes < m || (minutes == m && seconds < s)) {
        store().WriteFloat(mk, minutes);
        store().WriteFloat(sk, seconds);
    }
}

void LevelFinishItem::Describe(Describer& d) {
    d.Field("SuccessPanel", SuccessPanel);
    d.Field("totalLevelLocks", totalLevelLocks);
    d.Field("CanCollid", CanCollid);
    d.Field("levelKey", levelKey);
    d.Field("progressKey", progressKey);
    d.Field("passedLevelsKey", passedLevelsKey);
    d.Field("starKey", starKey);
    d.Field("onlyNewest", onlyNewest);
    d.Field("timer", timer);
    d.Field("bestMinutesKey", bestMinutesKey);
    d.Field("bestSecondsKey", bestSecondsKey);
    d.Op("LevelsLocks", [this] { LevelsLocks(); });
}

}  // namespace bd
