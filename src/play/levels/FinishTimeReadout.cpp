/*
 * Rebuilds both labels from the clock and the store on every update, so a record written while the
 * panel is open shows at the next one.
 */
#include "play/levels/FinishTimeReadout.h"

#include "platform/Format.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "play/levels/Timer.h"

namespace bd {
void FinishTimeReadout::Update() {
    if (timeText && timer) timeText->text = timePrefix + Timer::Label(timer->timecount);
    if (!bestText || bestMinutesKey.empty() || bestSecondsKey.empty()) return;
    // The level is appended as plain digits, the form LevelFinishItem::KeepBestTime writes: level
    // 3 reads bestMinutesKey + "3". An empty levelKey reads level 0.
    const std::string level = std::to_string(levelKey.empty() ? 0 : store().ReadInt(levelKey));
    bestText->text = bestPrefix + FormatMinutesSeconds(store().ReadFloat(bestMinutesKey + level),
                                                       store().ReadFloat(bestSecondsKey + level));
}

void FinishTimeReadout::Describe(Describer& d) {
    d.Field("timer", timer);
    d.Field("timeText", timeText);
    d.Field("bestText", bestText);
    d.Field("timePrefix", timePrefix);
    d.Field("bestPrefix", bestPrefix);
    d.Field("levelKey", levelKey);
    d.Field("bestMinutesKey", bestMinutesKey);
    d.Field("bestSecondsKey", bestSecondsKey);
}

}  // namespace bd
