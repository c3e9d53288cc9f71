/*
 * Copies progress numbers from the store into the panel's texts and experience bar. Start does
 * this through LoadState, which Describe also offers as an operation.
 */
#include "progress/Statistics.h"

#include <algorithm>
#include <string>

#include "platform/Format.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

// A text left unassigned is skipped, so a panel may show only some of the numbers.
void Show(Text* t, std::string s) {
    if (t) t->text = std::move(s);
}

}  // namespace

void Statistics::Start() { LoadState(); }

void Statistics::LoadState() {
    const ProgressStore& s = store();
    Show(TotalPassed, std::to_string(s.ReadInt(keys::kTotalPassed)));
    Show(TotalFailed, std::to_string(s.ReadInt(keys::kTotalFailed)));
    Show(PassedLevels, std::to_string(s.ReadInt(keys::kPassedLevels)));
    Show(TotalCollisions, std::to_string(s.ReadInt(keys::kTotalCollisions)));
    // Shows the money stored under kCoins; the drift total under kTotalScores is not read here.
    Show(TotalScores, std::to_string(s.ReadInt(keys::kCoins)) + " $");
    // Without a bar the experience text stays unwritten too, since its number comes from the bar.
    if (!levelXP) return;
    // Kept within 0 and the bar's maximum; max then min, so a maximum below 0 stays well defined.
    float xp = static_cast<float>(s.ReadInt(keys::kLevelXP));
    // With a maximum of 100, a stored 250 gives 100 and a stored -5 gives 0.
    levelXP->SetValue(std::min(std::max(xp, 0.f), levelXP->maxValue));
    // Read back from the bar, so the text shows the limited number, not the stored one.
    Show(levelXpTXT, FormatShortest(levelXP->value()));
}

void Statistics::Describe(Describer& d) {
    d.Field("TotalPassed", TotalPassed);
    d.Field("TotalFailed", TotalFailed);
    d.Field("PassedLevels", PassedLevels);
    d.Field("TotalCollisions", TotalCollisions);
    d.Field("TotalScores", TotalScores);
    d.Field("levelXpTXT", levelXpTXT);
    d.Field("levelXP", levelXP);
    d.Op("LoadState", [this] { LoadState(); });
}

}  // namespace bd
