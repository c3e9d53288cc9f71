#pragma once

#include "platform/Scene.h"
#include "scenes/GarageParts.h"

namespace bd {

// The garage's reward panels, each opened by its own button on the home screen :
// "QuestsButton" opens the quests, "SpinButton" the spin wheel and "DailyButton" the daily and
// timed rewards. Each panel covers the whole screen while it is open.
void BuildQuestPanel(Scene& s, const GarageParts& g);
void BuildSpinPanel(Scene& s, const GarageParts& g);
void BuildDailyPanel(Scene& s, const GarageParts& g);

}  // namespace bd
