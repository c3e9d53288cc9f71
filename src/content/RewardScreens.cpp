/*
 * Lays out the garage's reward panels as constant tables and appends the repeated rows, whose
 * names carry a stem or a number, at run time. Button actions are strings that show or hide a
 * panel by name or call a handler, so renaming a row means changing the strings and parent names
 * that mention it. The plain functions hand out views of the constant arrays, while the Add
 * functions write to a ScreenRows and pass composed text through Keep. Texts left empty in the
 * tables are placeholders with a name to fill them by.
 */
#include "content/RewardScreens.h"

#include <string>

#include "content/MenuLook.h"
#include "content/NotEnoughWindow.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

using ui::At;
using A = Anchor;

constexpr glm::vec4 kShade{0.f, 0.f, 0.f, 0.6f};
// Has the same values as kWindowColour in MenuLook.h but is separate from it, so a change to one
// does not reach the other.
constexpr glm::vec4 kOpaqueWindow{0.08f, 0.10f, 0.14f, 1.f};
constexpr glm::vec4 kCard{0.13f, 0.15f, 0.20f, 1.f};
constexpr glm::vec4 kBadgeRed{0.85f, 0.16f, 0.16f, 1.f};
constexpr glm::vec4 kClaimedGreen{0.45f, 0.85f, 0.55f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
// Covers the whole 1280 by 720 canvas that the offsets in these tables are measured on.
constexpr UiRect kFullCanvas = At(A::Center, 0, 0, 1280, 720);

// The wheel's rows, as offsets from the canvas centre: the prize card, the pointer, the strip.
constexpr float kCardY = -115, kPointerY = -14, kStripY = 80;
// Spans y 5 to 155. The pointer's image ends at y 1, just above it, so moving kStripY or kPointerY
// alone breaks that fit.
constexpr UiRect kStripWindow = At(A::Center, 0, kStripY, 880, 150);
// Leaves 40 units at each side of the 480 by 150 prize card and 25 above and below it.
constexpr UiRect kCelebration = At(A::Center, 0, kCardY, 560, 200);

// clang-format off
// A column under the wallets, above the left arrow; a badge sits at its button's right end.
constexpr ScreenItem kQuestsButton[] = {
    UiButton("QuestsButton", "Quests", At(A::TopLeft, 105, 132, 170, 46), "show QuestPanel ; QuestsController.CheckInsta").In("HomePanel").Font(24),
    UiPanel("QuestNotification", At(A::TopLeft, 172, 132, 22, 22), kBadgeRed).In("HomePanel").Hidden(),
    UiText("QuestNotificationMark", "!", At(A::TopLeft, 172, 132, 22, 22)).In("QuestNotification").Font(18),
};
// The column steps by 54 (132, 186, 240), which leaves 8 units between buttons 46 high. A badge
// uses its button's y, so both move together.
constexpr ScreenItem kSpinButton[] = {
    UiButton("SpinButton", "Spin", At(A::TopLeft, 105, 186, 170, 46), "show SpinPanel").In("HomePanel").Font(24),
};
// Opens through a handler, where the quests and spin buttons show their panels directly.
constexpr ScreenItem kDailyButton[] = {
    UiButton("DailyButton", "Daily", At(A::TopLeft, 105, 240, 170, 46), "DailyReward.OpenDailyReward").In("HomePanel").Font(24),
    UiPanel("DailyNotification", At(A::TopLeft, 172, 240, 22, 22), kBadgeRed).In("HomePanel").Hidden(),
    UiText("DailyNotificationMark", "!", At(A::TopLeft, 172, 240, 22, 22)).In("DailyNotification").Font(18),
};

// The rows hang on the shade panel itself and not on the window drawn over it, so the one name
// QuestPanel shows and hides them all.
constexpr ScreenItem kQuests[] = {
    UiPanel("QuestPanel", kFullCanvas, kShade).Modal().Hidden(),
    UiPanel("QuestPanelWindow", At(A::Center, 0, 10, 1220, 680), kOpaqueWindow).In("QuestPanel"),
    UiText("QuestPanelTitle", "QUESTS", At(A::Center, 0, -294, 900, 44)).In("QuestPanel").Font(32).Tint(kAccentColour),
    UiButton("QuestPanelClose", "X", At(A::Center, 574, -294, 48, 48), "hide QuestPanel").In("QuestPanel").Key("escape"),
    UiText("QuestPanelHint", "Rewards go into your money or cups at once.", At(A::Center, 0, 322, 900, 34)).In("QuestPanel").Font(22),
};

// The close button runs the same two commands as SpinBackButton in kSpinFoot, so a change to how
// the panel is left belongs in both. Only this one is bound to Escape.
constexpr ScreenItem kSpinHead[] = {
    UiPanel("SpinPanel", kFullCanvas, kShade).Modal().Hidden(),
    UiPanel("SpinPanelWindow", At(A::Center, 0, 10, 1100, 660), kOpaqueWindow).In("SpinPanel"),
    UiText("SpinPanelTitle", "SPIN THE WHEEL", At(A::Center, 0, -284, 800, 44)).In("SpinPanel").Font(32).Tint(kAccentColour),
    UiButton("SpinPanelClose", "X", At(A::Center, 514, -284, 48, 48), "SpinManager.OnClickBack ; VehicleSelect.ShowOwnership").In("SpinPanel").Key("escape"),
    UiText("SpinTickets", "", At(A::Center, -300, -236, 360, 36)).In("SpinPanel").Font(24).Aligned(TextAlign::Left),
    UiText("SpinTimer", "", At(A::Center, 270, -236, 420, 36)).In("SpinPanel").Font(22).Aligned(TextAlign::Right),
    // Lies under the prize cards, which show one at a time once a spin has ended.
    UiText("SpinHint", "Spin to win money, spin tickets, new rims or a car!", At(A::Center, 0, kCardY, 760, 50)).In("SpinPanel"),
    UiPanel("SpinStripWindow", kStripWindow, {0.04f, 0.05f, 0.07f, 1.f}).In("SpinPanel"),
    UiImage("SpinPointer", At(A::Center, 0, kPointerY, 40, 30), kWhite).In("SpinPanel"),
};

// Built once for each tile, so these names repeat and identify a row only within its own tile.
// RewardGlow comes before RewardBack and is 16 units larger both ways, which leaves an accent
// border 8 units wide around the card. The badge amount is right-aligned and ends at x 178, just
// short of its icon at 181.
constexpr ScreenItem kSpinTile[] = {
    UiImage("TileBack", At(A::Center, 0, kStripY, kSpinTileWidth, 136), kWhite),
    UiImage("TileIcon", At(A::Center, 0, kStripY - 26, 60, 60), kWhite),
    UiText("TileValue", "", At(A::Center, 0, kStripY + 22, 104, 30)),
    UiText("TileCaption", "", At(A::Center, 0, kStripY + 50, 104, 22)).Font(18),
    // The tile's prize card, over the strip.
    UiPanel("Reward", At(A::Center, 0, kCardY, 480, 150), kClear),
    UiImage("RewardGlow", At(A::Center, 0, kCardY, 480, 150), kAccentColour).In("Reward"),
    UiImage("RewardBack", At(A::Center, 0, kCardY, 464, 134), kWhite).In("Reward"),
    UiImage("RewardIcon", At(A::Center, -150, kCardY, 100, 100), kWhite).In("Reward"),
    UiText("RewardAmount", "", At(A::Center, 50, kCardY + 4, 300, 70)).In("Reward").Font(56),
    UiImage("RewardBadgeIcon", At(A::Center, 196, kCardY - 46, 30, 30), kWhite).In("Reward"),
    UiText("RewardBadgeAmount", "", At(A::Center, 136, kCardY - 46, 84, 30)).In("Reward").Font(20).Aligned(TextAlign::Right),
};

constexpr ScreenItem kSpinFoot[] = {
    UiText("SpinResult", "", At(A::Center, 0, 178, 960, 40)).In("SpinPanel").Tint(kAccentColour),
    UiButton("SpinNowButton", "Spin", At(A::Center, -130, 258, 220, 64), "AnimationList.StartSpin").In("SpinPanel").Tint(kGoColour).Font(32),
    UiButton("SpinBackButton", "Back", At(A::Center, 130, 258, 220, 64), "SpinManager.OnClickBack ; VehicleSelect.ShowOwnership").In("SpinPanel"),
    UiPanel("SpinParticles", kCelebration, kClear).In("SpinPanel").Hidden(),

    UiPanel("SpinMorePanel", At(A::Center, 0, 0, 620, 320), kOpaqueWindow).In("SpinPanel").Modal().Hidden(),
    UiImage("SpinMoreFrame", At(A::Center, 0, -158, 620, 4), kAccentColour).In("SpinMorePanel"),
    UiText("SpinMoreTitle", "OUT OF SPIN TICKETS", At(A::Center, 0, -116, 560, 44)).In("SpinMorePanel").Font(30).Tint(kAccentColour),
    UiText("SpinMoreText", "", At(A::Center, 0, -30, 560, 60)).In("SpinMorePanel").Font(24),
    UiButton("SpinBuyButton", "", At(A::Center, -140, 90, 240, 60), "SpinManager.BuySpin").In("SpinMorePanel").Tint(kGoColour),
    UiButton("SpinMoreClose", "Not now", At(A::Center, 140, 90, 240, 60), "SpinManager.OnClickBuySpin").In("SpinMorePanel"),

};

// FreeSpinNow hides this window before it shows the spin panel, since both are modal and cover the
// whole canvas.
constexpr ScreenItem kFreeSpin[] = {
    UiPanel("FreeSpinWindow", kFullCanvas, kShade).Modal().Hidden(),
    UiPanel("FreeSpinBox", At(A::Center, 0, 0, 640, 340), kOpaqueWindow).In("FreeSpinWindow"),
    UiText("FreeSpinTitle", "FREE SPIN", At(A::Center, 0, -124, 560, 44)).In("FreeSpinWindow").Font(32).Tint(kAccentColour),
    UiText("FreeSpinText", "A new day at the wheel: here is a free spin ticket!", At(A::Center, 0, -30, 560, 70)).In("FreeSpinWindow"),
    UiButton("FreeSpinNow", "Spin now", At(A::Center, -140, 90, 240, 60), "hide FreeSpinWindow ; show SpinPanel").In("FreeSpinWindow").Tint(kGoColour),
    UiButton("FreeSpinLater", "Later", At(A::Center, 140, 90, 240, 60), "hide FreeSpinWindow").In("FreeSpinWindow"),
};

// The claim button spans y -30 to 30 and fits under the day boxes, which end at -35. Changing
// kDayY or the height of the boxes in AddDailyDay means checking this gap.
constexpr ScreenItem kDaily[] = {
    UiPanel("DailyRewardPanel", kFullCanvas, kShade).Modal().Hidden(),
    UiPanel("DailyRewardPanelWindow", At(A::Center, 0, 10, 1120, 640), kOpaqueWindow).In("DailyRewardPanel"),
    UiText("DailyRewardPanelTitle", "DAILY REWARDS", At(A::Center, 0, -274, 800, 44)).In("DailyRewardPanel").Font(32).Tint(kAccentColour),
    UiButton("DailyRewardPanelClose", "X", At(A::Center, 524, -274, 48, 48), "hide DailyRewardPanel").In("DailyRewardPanel").Key("escape"),
    UiText("DailyStatus", "", At(A::Center, 0, -216, 760, 36)).In("DailyRewardPanel").Font(24),
    UiButton("DailyClaimButton", "Claim", At(A::Center, 0, 0, 320, 60), "DailyRewardsPanel.ClaimDaily").In("DailyRewardPanel").Tint(kGoColour),
    UiText("TimedRewardsTitle", "GIFTS ON A TIMER", At(A::Center, 0, 66, 600, 40)).In("DailyRewardPanel").Font(28).Tint(kAccentColour),
    UiText("DailyRewardsHint", "One gift a day: a day missed starts the week again at day 1.", At(A::Center, 0, 276, 900, 34)).In("DailyRewardPanel").Font(22),
};
// clang-format on

constexpr float kQuestRowWidth = 560, kQuestRowHeight = 58, kQuestRowStep = 66;
// Centre of the first row; the eighth lies at 140 + 7 * 66 = 602.
constexpr float kQuestFirstRowY = 140;
// Column centres: with rows 560 wide, the columns span x 55 to 615 and 665 to 1225.
constexpr float kQuestColumnX[] = {335, 945};
constexpr int kQuestRowsPerColumn = 8;

// Day boxes are 136 wide, so a step of 148 leaves 12 between them. Seven of them take 6 * 148 +
// 136 = 1024 of the window's 1120 units.
constexpr float kDayY = -110, kDayStep = 148;
// Three cards 320 wide take 2 * 340 + 320 = 1000 units, with 20 between neighbours.
constexpr float kTimedY = 160, kTimedStep = 340;

// The offset of entry `i` of `count` from the middle of a row spaced `step` apart.
float Spread(int i, int count, float step) {
    // Halving as a float keeps even counts centred: two entries at step 340 land at -170 and 170,
    // three at -340, 0 and 340.
    return step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f);
}

}  // namespace

std::span<const ScreenItem> QuestsButtonScreen() { return kQuestsButton; }
std::span<const ScreenItem> SpinButtonScreen() { return kSpinButton; }
std::span<const ScreenItem> DailyButtonScreen() { return kDailyButton; }
std::span<const ScreenItem> QuestScreen() { return kQuests; }
std::span<const ScreenItem> SpinScreenHead() { return kSpinHead; }
std::span<const ScreenItem> SpinTileScreen() { return kSpinTile; }
std::span<const ScreenItem> SpinScreenFoot() { return kSpinFoot; }
std::span<const ScreenItem> FreeSpinScreen() { return kFreeSpin; }
std::span<const ScreenItem> DailyScreen() { return kDaily; }
UiRect SpinStripWindow() { return kStripWindow; }
UiRect SpinCelebrationArea() { return kCelebration; }

// Names the label itself, while the two buttons fall back to SpinNoCoinsEarn and SpinNoCoinsClose.
// The amount's text starts empty and is filled through its name.
void AddSpinNotEnoughWindow(ScreenRows& rows) {
    AddNotEnoughWindow(rows, {.name = "SpinNoCoins",
                              .title = "NOT ENOUGH MONEY",
                              .message = "You are short by",
                              .amount = "SpinNoCoinsAmount",
                              .earnAction = "MoneyCounter.ShowOffer",
                              .parent = "SpinPanel",
                              .messageName = "SpinNoCoinsLabel"});
}

// Needs an index from 0 to 15, because 16 / 8 = 2 would read past the two column positions. The
// stem must differ from quest to quest, since nearly every name in the row is built from it.
void AddQuestRow(ScreenRows& rows, const QuestRow& q) {
    // Fills the left column downwards first: index 10 gives column 1 (x 945) and place 2, so y =
    // 140 + 2 * 66 = 272.
    const float x = kQuestColumnX[q.index / kQuestRowsPerColumn];
    const float y =
        kQuestFirstRowY + kQuestRowStep * static_cast<float>(q.index % kQuestRowsPerColumn);
    const std::string stem(q.stem);
    // Kept once and reused below as parent names. A stem of "Park" gives ParkG for the row and
    // CompletedParkG for the group.
    const std::string_view row = rows.Keep(stem + "G");
    const std::string_view group = rows.Keep("Completed" + stem + "G");
    const float groupX = x + 195;
    rows.Add(UiPanel(row, At(A::TopLeft, x, y, kQuestRowWidth, kQuestRowHeight), kCard)
                 .In("QuestPanel"));
    rows.Add(UiText(rows.Keep(stem + "Title"), q.title, At(A::TopLeft, x - 130, y, 280, 40))
                 .In(row)
                 .Font(22)
                 .Aligned(TextAlign::Left));
    rows.Add(UiText(rows.Keep("T" + stem + "G"), "", At(A::TopLeft, x + 60, y, 90, 40))
                 .In(row)
                 .Font(24)
                 .Tint(kAccentColour));
    // Takes the place of the progress text, which is still added but starts empty. The button's
    // name is fixed, so no more than one quest may set opensPage.
    if (q.opensPage)
        rows.Add(UiButton("InstaOpenButton", "Open", At(A::TopLeft, x + 60, y, 100, 44),
                          "QuestsController.GoTOInsta ; QuestsController.CheckInsta")
                     .In(row)
                     .Font(22));
    // Added before the group, whose 160 by 50 card then covers this 150 by 40 note completely.
    rows.Add(UiText(rows.Keep(stem + "Claimed"), "Claimed", At(A::TopLeft, groupX, y, 150, 40))
                 .In(row)
                 .Font(22)
                 .Tint(kClaimedGreen));
    rows.Add(UiPanel(group, At(A::TopLeft, groupX, y, 160, 50), kCard).In(row));
    rows.Add(UiText(rows.Keep(stem + "Reward"), q.reward, At(A::TopLeft, groupX, y, 150, 40))
                 .In(group)
                 .Font(22));
    // Starts hidden over the reward text, so its label repeats the reward: "500" becomes "Claim
    // 500".
    rows.Add(UiButton(rows.Keep("ClaimT" + stem + "G"), rows.Keep("Claim " + std::string(q.reward)),
                      At(A::TopLeft, groupX, y, 156, 46), q.claimAction)
                 .In(group)
                 .Font(20)
                 .Tint(kGoColour)
                 .Hidden());
}

// Days count from 1 but Spread counts from 0, hence day - 1. Of seven days, day 1 lands at 148 *
// (0 - 3) = -444 and day 4 in the middle.
void AddDailyDay(ScreenRows& rows, int day, int days) {
    const float x = Spread(day - 1, days, kDayStep);
    const std::string name = "DailyDay" + std::to_string(day);
    const std::string_view box = rows.Keep(name);
    rows.Add(UiImage(box, At(A::Center, x, kDayY, 136, 150), kCard).In("DailyRewardPanel"));
    rows.Add(UiText(rows.Keep(name + "Label"), rows.Keep("Day " + std::to_string(day)),
                    At(A::Center, x, kDayY - 48, 120, 34))
                 .In(box)
                 .Font(24));
    // The prize and the state start empty; the day's number in their names tells the boxes apart
    // when they are filled.
    rows.Add(UiText(rows.Keep(name + "Prize"), "", At(A::Center, x, kDayY, 126, 40)).In(box));
    rows.Add(UiText(rows.Keep(name + "State"), "", At(A::Center, x, kDayY + 48, 120, 30))
                 .In(box)
                 .Font(20));
}

// Unlike the days, the cards count from 0 in their names and in the claim action as well.
void AddTimedCard(ScreenRows& rows, int index, int count, std::string_view title) {
    const float x = Spread(index, count, kTimedStep);
    const std::string name = "TimedReward" + std::to_string(index);
    const std::string_view card = rows.Keep(name);
    rows.Add(UiPanel(card, At(A::Center, x, kTimedY, 320, 150), kCard).In("DailyRewardPanel"));
    rows.Add(UiText(rows.Keep(name + "Title"), title, At(A::Center, x, kTimedY - 52, 300, 32))
                 .In(card)
                 .Font(24));
    rows.Add(
        UiText(rows.Keep(name + "Prize"), "", At(A::Center, x, kTimedY - 18, 300, 34)).In(card));
    rows.Add(UiText(rows.Keep(name + "Timer"), "", At(A::Center, x, kTimedY + 14, 300, 28))
                 .In(card)
                 .Font(20));
    // The index travels as the argument of the action, so card 2 runs
    // "TimedRewardsPanel.ClaimTimed 2". Cards must therefore be added under the same numbers the
    // handler uses for its prizes.
    rows.Add(UiButton(rows.Keep("TimedClaim" + std::to_string(index)), "Claim",
                      At(A::Center, x, kTimedY + 50, 180, 42),
                      rows.Keep("TimedRewardsPanel.ClaimTimed " + std::to_string(index)))
                 .In(card)
                 .Tint(kGoColour));
}

}  // namespace bd
