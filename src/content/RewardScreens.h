#pragma once

#include <span>
#include <string_view>

#include "platform/ui/ScreenTable.h"

namespace bd {

// The garage's reward panels as tables (see platform/ui/ScreenTable.h). Each panel is a shade
// over the whole canvas, which takes every press, with an opaque window on it.

// The rewards column of the home screen: "QuestsButton" with its badge "QuestNotification",
// "SpinButton", and "DailyButton" with its badge "DailyNotification".
std::span<const ScreenItem> QuestsButtonScreen();
std::span<const ScreenItem> SpinButtonScreen();
std::span<const ScreenItem> DailyButtonScreen();

// "QuestPanel" without its rows; AddQuestRow adds them.
std::span<const ScreenItem> QuestScreen();
struct QuestRow {
    int index;  // place in the panel, from 0: two columns of eight
    std::string_view stem, title, reward, claimAction;
    bool opensPage = false;  // the social-page quest: an "InstaOpenButton" instead of progress
};
// A quest's row stem + "G" holds its title, its progress text "T" + stem + "G" and its
// completion group "Completed" + stem + "G" with the reward and the hidden claim button
// "ClaimT" + stem + "G". The group covers a "Claimed" note, which a claim lays bare.
void AddQuestRow(ScreenRows& rows, const QuestRow& row);

// "SpinPanel": the part above the strip (ending with the strip's window and the pointer
// "SpinPointer"), the tile template (built under each tile's object) and the part after it.
std::span<const ScreenItem> SpinScreenHead();
std::span<const ScreenItem> SpinTileScreen();
std::span<const ScreenItem> SpinScreenFoot();
// The spin panel's not-enough-money window "SpinNoCoins", in the look of every such window,
// with the missing amount in "SpinNoCoinsAmount".
void AddSpinNotEnoughWindow(ScreenRows& rows);
// "FreeSpinWindow": the wheel's free spin after 23 hours.
std::span<const ScreenItem> FreeSpinScreen();
// Where the wheel's tiles show on the canvas (the pointer stands over its middle), the width
// of a tile in canvas units and where the celebration particles fly.
UiRect SpinStripWindow();
inline constexpr float kSpinTileWidth = 112;
UiRect SpinCelebrationArea();

// "DailyRewardPanel" without its days and timed prizes; AddDailyDay and AddTimedCard add them.
std::span<const ScreenItem> DailyScreen();
// Day `day` (from 1) of `days`: the box "DailyDay" + day with "...Label", "...Prize" and
// "...State".
void AddDailyDay(ScreenRows& rows, int day, int days);
// Timed prize `index` of `count`: the card "TimedReward" + index with "...Title", "...Prize",
// "...Timer" and the claim button "TimedClaim" + index.
void AddTimedCard(ScreenRows& rows, int index, int count, std::string_view title);

}  // namespace bd
