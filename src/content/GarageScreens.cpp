/*
 * Lays out the garage's home screen, customise screen, menus and money windows as constant tables,
 * plus one window built on request. The tables depend on each other by name: kHome makes
 * HomePanel, on which kCustomize and kMenus hang further buttons, so neither works without it. A
 * button's command string names a component and a method; several commands are parted by
 * semicolons and written in the order they are meant to run. No state is kept here: prices, locks
 * and names that change are rows other code finds by name, so renaming a row can break that code.
 */
#include "content/GarageScreens.h"

#include "content/MenuLook.h"
#include "content/NotEnoughWindow.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

using ui::At;
using A = Anchor;

// clang-format off
constexpr ScreenItem kHome[] = {
    UiPanel("HomePanel", At(A::Center, 0, 0, 1280, 720), kClear),
    UiImage("TopBar", At(A::Top, 0, 40, 1280, 80), kBarColour).In("HomePanel"),
    UiBadge("MoneyBadge", "MONEY", At(A::TopLeft, 140, 40, 240, 56)).In("HomePanel"),
    UiBadge("CupsBadge", "CUPS", At(A::TopLeft, 390, 40, 220, 56)).In("HomePanel"),
    UiButton("ShopButton", "Shop", At(A::TopRight, -80, 40, 130, 56), "VehicleSelect.buyFromShop").In("HomePanel"),
    UiButton("ModeSelectButton", "Modes", At(A::TopRight, -220, 40, 130, 56), "GarageManager.ModeSelectOpen").In("HomePanel"),
    UiButton("PrevArrow", "<", At(A::Left, 70, -20, 90, 130), "VehicleSelect.PrevCar").In("HomePanel").Font(56).Key("left"),
    UiButton("NextArrow", ">", At(A::Right, -70, -20, 90, 130), "VehicleSelect.NextCar").In("HomePanel").Font(56).Key("right"),
    UiImage("LockSign", At(A::Center, 0, -190, 170, 50), kLockColour).In("HomePanel"),
    UiText("LockSignText", "LOCKED", At(A::Center, 0, -190, 170, 50)).In("LockSign").Font(28),
    // In the lock sign's place: the car the player last drove out.
    UiImage("ChosenMark", At(A::Center, 0, -190, 170, 50), kGoColour).In("HomePanel").Hidden(),
    UiText("ChosenMarkText", "YOUR CAR", At(A::Center, 0, -190, 170, 50)).In("ChosenMark").Font(26),
    UiText("PriceText", "", At(A::Bottom, 0, -205, 320, 48)).In("HomePanel").Font(34).Tint(kAccentColour),
    UiButton("BuyButton", "Buy", At(A::Bottom, 0, -150, 240, 60), "VehicleSelect.BuyCar").In("HomePanel").Tint(kGoColour),
    UiImage("RatingsBack", At(A::TopLeft, 210, 522, 400, 196), kBarColour).In("HomePanel"),
    // The shown car's name over its ratings.
    UiText("CarNameText", "", At(A::TopLeft, 210, 446, 360, 36)).In("HomePanel").Font(26).Tint(kAccentColour).Aligned(TextAlign::Left),
    UiButton("LevelsButton", "Levels", At(A::BottomRight, -560, -50, 170, 64), "VehicleSelect.LoadLevelsScene").In("HomePanel"),
    UiButton("CityButton", "City", At(A::BottomRight, -375, -50, 170, 64), "VehicleSelect.LoadCityScene").In("HomePanel"),
    UiButton("DriveButton", "Drive", At(A::BottomRight, -140, -50, 240, 72), "VehicleSelect.SelectCar").In("HomePanel").Tint(kGoColour).Font(34),
};

// The customise screen: its tabs down the left (a feature table adds them), each tab's panel in
// one place on the right, the car on its stand in view between them.
constexpr UiRect kTabPanel = At(A::TopLeft, 1030, 360, 480, 640);
// Shares its top edge at 40 with kTabPanel (295 - 255 and 360 - 320) but ends at 550 instead of
// 680, which keeps it clear of the 140-high rim strip that starts at 580 on a 720-high screen.
constexpr UiRect kRimsPanel = At(A::TopLeft, 1030, 295, 480, 510);  // the strip lies below it
constexpr UiRect Side(float y) { return At(A::TopLeft, 1030, y, 300, 60); }
// Tabs are 54 high and 62 apart, which leaves gaps of 8: tab 0 is centred at 180, tab 4 at 428. A
// sixth tab would be centred at 490 and end at 517, running into the Back button, whose top is at
// 503.
constexpr UiRect Tab(int i) {
    return At(A::TopLeft, 115, 180 + 62.f * static_cast<float>(i), 180, 54);
}

// The number given to CustomizeTabs.Open is the tab's identity: the notices after a rim or preset
// purchase reopen tabs 1 and 3 by the same numbers, so reordering the tabs means changing those
// too. Paint needs a second command because ColorFullbody starts hidden inside its window. Back
// closes the open tab before the screen around it. TuningVynilPanel and RingsPanel are only frames
// here; their contents come from CustomizePanelsScreen.
constexpr ScreenItem kCustomize[] = {
    UiPanel("CustomizationPanel", At(A::Center, 0, 0, 1280, 720), kClear).Hidden(),
    UiImage("CustomizeColumn", At(A::TopLeft, 115, 330, 210, 480), kWindowColour).In("CustomizationPanel"),
    UiText("CustomizationPanelTitle", "CUSTOMIZE", At(A::TopLeft, 115, 122, 190, 40)).In("CustomizationPanel").Font(28).Tint(kAccentColour),
    UiButton("PaintTab", "Paint", Tab(0), "CustomizeTabs.Open 0 ; TuningController.ColorFullbodyOpen").In("CustomizationPanel"),
    UiButton("RimsTab", "Rims", Tab(1), "CustomizeTabs.Open 1").In("CustomizationPanel"),
    UiButton("MaterialsTab", "Materials", Tab(2), "CustomizeTabs.Open 2").In("CustomizationPanel"),
    UiButton("PresetsTab", "Presets", Tab(3), "CustomizeTabs.Open 3").In("CustomizationPanel"),
    UiButton("VinylsTab", "Vinyls", Tab(4), "CustomizeTabs.Open 4").In("CustomizationPanel"),
    UiButton("CustomizationBack", "Back", At(A::TopLeft, 115, 530, 180, 54), "CustomizeTabs.Close ; GarageManager.CustomizationPanelClose").In("CustomizationPanel").Key("escape"),
    // Covers the tabs while the shown car is not owned.
    UiPanel("CustomizeLocked", At(A::TopLeft, 115, 325, 200, 360), kWindowColour).In("CustomizationPanel"),
    UiText("CustomizeLockedText", "Buy this car to customize it", At(A::TopLeft, 115, 325, 180, 120)).In("CustomizeLocked").Font(24),

    // GarageManager's tuning hub; the tabs open its paint and vinyl panels directly.
    // The tabs' panels are pages of the customise screen beside its tabs, not dialogs over them.
    UiWindow("MainTuningPanel", "PAINT", kTabPanel).Modeless(),
    UiButton("VinylButton", "Vinyls", Side(200), "GarageManager.TuningVynilPanelOpen").In("MainTuningPanel"),
    UiButton("FullBodyButton", "Full body", Side(280), "GarageManager.TuningPaintFullbodyOpen").In("MainTuningPanel"),
    UiButton("MainTuningClose", "Back", Side(600), "GarageManager.MainTuningPanelClose").In("MainTuningPanel"),

    UiWindow("TuningVynilPanel", "VINYLS", kTabPanel).Modeless(),
    UiWindow("TuningPaintFullbody", "PAINT", kTabPanel).Modeless(),
    // The colour picker's panel, opened with its tab.
    UiPanel("ColorFullbody", kTabPanel, kClear).In("TuningPaintFullbody").Hidden(),
    UiWindow("RingsPanel", "RIMS", kRimsPanel).Modeless(),

    // Opens for every car; the lock notice lifts only for owned ones.
    UiButton("CustomizeButton", "Customize", At(A::BottomLeft, 110, -50, 190, 64), "GarageManager.CustomizationPanelOpen").In("HomePanel"),
};

// The last three buttons belong to the home screen and continue its rows: along the top right,
// Shop, Modes, Settings and Stats are centred at -80, -220, -360 and -500, steps of 140 for
// buttons 130 wide. A button moved or widened in kHome has to be checked against these as well.
constexpr ScreenItem kMenus[] = {
    UiWindow("ParkingLevelSelect", "PARKING", At(A::Center, 0, 0, 640, 380)),
    UiText("ParkingLevelSelectText", "Park in the bay before the time runs out.", At(A::Center, 0, -60, 580, 50)).In("ParkingLevelSelect").Font(24),
    UiButton("ParkingLevelsButton", "Choose level", At(A::Center, 0, 30, 300, 70), "VehicleSelect.LoadLevelsScene").In("ParkingLevelSelect"),
    UiButton("ParkingSelectClose", "Close", At(A::Center, 0, 130, 220, 60), "GarageManager.ParkingSelectClose").In("ParkingLevelSelect").Key("escape"),
    UiButton("SettingsButton", "Settings", At(A::TopRight, -360, 40, 130, 56), "MenuHub.OpenSettings").In("HomePanel"),
    UiButton("PlayButton", "Play", At(A::BottomLeft, 310, -50, 170, 64), "MenuHub.Drive").In("HomePanel"),
    UiButton("StatisticsButton", "Stats", At(A::TopRight, -500, 40, 130, 56), "show StatisticsPanel").In("HomePanel"),
};

// Both ways of earning close this window first, so it is not left open over what they lead to.
// Loading spans the whole 1280 by 720 layout and is modal, so the garage beneath takes no presses
// while it shows.
constexpr ScreenItem kMoneyWindows[] = {
    UiWindow("EarnWindow", "EARN MONEY", At(A::Center, 0, 0, 600, 340)),
    UiText("EarnWindowText", "Finish levels, collect cash in the city and claim your daily gifts.", At(A::Center, 0, -65, 540, 70)).In("EarnWindow").Font(24),
    // Straight to the ways of earning that the garage opens.
    UiButton("EarnWindowLevels", "Levels", At(A::Center, -130, 25, 220, 60), "GarageManager.CloseEarn ; VehicleSelect.LoadLevelsScene").In("EarnWindow").Tint(kGoColour),
    UiButton("EarnWindowDaily", "Daily gifts", At(A::Center, 130, 25, 220, 60), "GarageManager.CloseEarn ; DailyReward.OpenDailyReward").In("EarnWindow").Tint(kGoColour),
    UiButton("EarnWindowClose", "Close", At(A::Center, 0, 115, 220, 56), "GarageManager.CloseEarn").In("EarnWindow").Key("escape"),


    UiPanel("Loading", At(A::Center, 0, 0, 1280, 720), {0.02f, 0.03f, 0.05f, 0.97f}).Modal().Hidden(),
    UiText("LoadingText", "Loading...", At(A::Center, 0, 0, 400, 60)).In("Loading").Font(40),

    // Why Drive, Levels or City do not leave, and what opens them.
    UiWindow("LockedNotice", "LOCKED", At(A::Center, 0, 0, 600, 300)),
    UiText("LockedNoticeText", "", At(A::Center, 0, -25, 540, 80)).In("LockedNotice").Font(24),
    UiButton("LockedNoticeOk", "OK", At(A::Center, 0, 90, 220, 60), "hide LockedNotice").In("LockedNotice").Key("escape"),
};
// clang-format on

}  // namespace

std::span<const ScreenItem> GarageHomeScreen() { return kHome; }
std::span<const ScreenItem> GarageCustomizeScreen() { return kCustomize; }
std::span<const ScreenItem> GarageMenuScreen() { return kMenus; }
std::span<const ScreenItem> GarageMoneyWindows() { return kMoneyWindows; }

// The message is only the start of a sentence that the amount completes, so the window gets a
// separate amount row. Naming both rows lets other code fill in the missing sum and reach the
// text. The earn action is the same as in the customise shops' window.
void AddGarageNotEnoughWindow(ScreenRows& rows) {
    AddNotEnoughWindow(rows, {.name = "NoCoins",
                              .title = "NOT ENOUGH MONEY",
                              .message = "You are short by",
                              .amount = "NoCoinsAmount",
                              .earnAction = "MoneyCounter.ShowOffer",
                              .messageName = "NoCoinsLabel"});
}

}  // namespace bd
