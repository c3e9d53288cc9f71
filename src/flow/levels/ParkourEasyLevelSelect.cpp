/*
 * Fills the parkour list once, on waking: locks come off first, then each level gets its time and
 * stars. The count read into temp decides both which locks fall and which presses SelectLevel
 * accepts, so the two tests must change together. An accepted index waits in tempID until
 * SelectLevelNow stores it and loads the scene.
 */
#include "flow/levels/ParkourEasyLevelSelect.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"

namespace bd {

void ParkourEasyLevelSelect::Awake() {
    temp = store().ReadInt(progressKey);
    // Starts at lock 0 and stops short of temp: a count of 3 frees locks 0, 1 and 2, and a count
    // of 0 frees none.
    for (std::int64_t i = 0; i < temp && i < static_cast<std::int64_t>(Locks.size()); ++i)
        HideLock(i);
    for (int i = 0; i < LevelCount(); ++i) {
        ShowBestTime(i);
        ShowStars(i);
    }
}

// "mm:ss" from the stored minutes and seconds; the seconds are cut to whole ones. Stays with
// floating point throughout, so no stored value can overflow a conversion.
void ParkourEasyLevelSelect::ShowBestTime(int level) {
    Text* text = bestTime[static_cast<std::size_t>(level)];
    if (!text) return;
    float minutes = store().ReadFloat(keys::NumberLast(minutesKey, level));
    float seconds = store().ReadFloat(keys::NumberLast(secondsKey, level));
    std::string m = FormatShortest(minutes);
    if (minutes < 10) m = "0" + m;
    std::string s = FormatShortest(std::floor(seconds));
    // Tests the uncut seconds, which pads the same values as the cut ones would: 9.9 becomes "09"
    // and 10.2 stays "10". With 3 minutes and 7.8 seconds the text is "03:07".
    if (seconds < 10) s = "0" + s;
    text->text = m + ":" + s;
}

void ParkourEasyLevelSelect::SelectLevel(std::int32_t id) {
    if (id < temp) {
        Accept(id);
    } else {
        ExplainLocked(id);
    }
}

std::string ParkourEasyLevelSelect::LockedReason(std::int32_t id) const {
    // The same number serves both lists: id 4 needs a count of at least 5, so parkour level 5
    // waits for parking level 5.
    const std::string n = std::to_string(id + 1);
    return "Parkour level " + n + " opens once you pass parking level " + n + ".";
}

void ParkourEasyLevelSelect::SelectLevelNow() { StartChosen(keys::kParkourEasyLevelID, "Day_Car"); }

void ParkourEasyLevelSelect::Describe(Describer& d) {
    LevelListBase::Describe(d);
    d.Field("minutesKey", minutesKey);
    d.Field("secondsKey", secondsKey);
    d.Op("SelectLevel", [this](std::int32_t id) { SelectLevel(id); });
    d.Op("SelectLevelNow", [this] { SelectLevelNow(); });
}

}  // namespace bd
