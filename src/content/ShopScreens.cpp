#include "content/ShopScreens.h"

#include "content/MenuLook.h"
#include "content/NotEnoughWindow.h"
#include "platform/Format.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

using ui::At;
using A = Anchor;

// clang-format off
constexpr ScreenItem kHead[] = {
    UiImage("ShopTopBar", At(A::Top, 0, 40, 1280, 80), kBarColour),
    UiButton("BackToGarage", "< Garage", At(A::TopLeft, 110, 40, 190, 56), "load Garage").Key("escape"),
    UiBadge("ShopMoneyBadge", "MONEY", At(A::TopRight, -400, 40, 260, 56)),
    UiBadge("ShopCupsBadge", "CUPS", At(A::TopRight, -140, 40, 240, 56)),
    // The shop panel with its fifteen offers.
    UiPanel("CarShop", At(A::TopLeft, 640, 405, 1270, 650), kClear),
    UiText("CarShopTitle", "CAR SHOP", At(A::Top, 0, 40, 240, 56)).In("CarShop").Font(34).Tint(kAccentColour),
    // Lifted by the first purchase of this visit.
    UiImage("ShopLock", At(A::Top, -250, 40, 200, 44), kLockColour).In("CarShop"),
    UiText("ShopLockText", "NEW CAR LOCKED", At(A::Top, -250, 40, 200, 44)).In("ShopLock").Font(20),
};

constexpr ScreenItem kFoot[] = {
    UiButton("CloseShop", "Close shop", At(A::Bottom, 0, -40, 240, 56), "CarShopController.CloseCarShop").In("CarShop"),
    // Shown after a purchase and when the shop closes: drive the new car or browse again.
    UiPanel("ButtonsDriveTunContr", At(A::Bottom, 0, -40, 560, 64), kClear).Hidden(),
    UiButton("DriveNewCar", "Drive in garage", At(A::Bottom, -150, -40, 260, 56), "load Garage").In("ButtonsDriveTunContr"),
    UiButton("OpenShop", "Shop", At(A::Bottom, 150, -40, 260, 56), "CarShopController.OpenCarShop").In("ButtonsDriveTunContr"),

};
// clang-format on

constexpr int kColumns = 5;
constexpr float kCardWidth = 240, kCardHeight = 170;

}  // namespace

std::span<const ScreenItem> ShopHeadScreen() { return kHead; }
std::span<const ScreenItem> ShopFootScreen() { return kFoot; }

void AddShopNotEnoughWindows(ScreenRows& rows) {
    AddNotEnoughWindow(rows, {.name = "NoCupsWindow",
                              .title = "NOT ENOUGH CUPS",
                              .message = "Win cups in quests and rewards.",
                              .messageName = "NoCupsText",
                              .closeName = "NoCupsClose"});
    AddNotEnoughWindow(rows, {.name = "NoMoneyWindow",
                              .title = "NOT ENOUGH MONEY",
                              .message = "Finish levels and collect cash in the city.",
                              .messageName = "NoMoneyText",
                              .closeName = "NoMoneyClose"});
}

void AddShopCard(ScreenRows& rows, const ShopCard& card) {
    const int index = card.position - 1;
    const float x = 140 + static_cast<float>(index % kColumns) * 250;
    const float y = 195 + static_cast<float>(index / kColumns) * 180;
    const std::string n = std::to_string(card.position);
    const std::string_view cardName = rows.Keep("CarShopPos" + n);
    const std::string pos = "Pos" + n;
    rows.Add(
        UiPanel(cardName, At(A::TopLeft, x, y, kCardWidth, kCardHeight), kBarColour).In("CarShop"));
    rows.Add(
        UiText(rows.Keep(pos + "Name"), rows.Keep(card.carName), At(A::TopLeft, x, y - 58, 220, 34))
            .In(cardName)
            .Font(24)
            .Tint(kAccentColour));
    rows.Add(UiText(rows.Keep(pos + "CupsPrice"), rows.Keep(FormatGrouped(card.cups) + " cups"),
                    At(A::TopLeft, x - 58, y - 14, 112, 36))
                 .In(cardName)
                 .Font(22));
    rows.Add(UiText(rows.Keep(pos + "MoneyPrice"), rows.Keep(FormatGrouped(card.money) + " $"),
                    At(A::TopLeft, x + 58, y - 14, 112, 36))
                 .In(cardName)
                 .Font(22));
    rows.Add(UiButton(rows.Keep(pos + "BuyCups"), "With cups",
                      At(A::TopLeft, x - 58, y + 46, 108, 52),
                      rows.Keep("CarShopController.POS" + n + "SHOPBUYCUPS"))
                 .In(cardName)
                 .Font(18));
    rows.Add(UiButton(rows.Keep(pos + "BuyMoney"), "With $",
                      At(A::TopLeft, x + 58, y + 46, 108, 52),
                      rows.Keep("CarShopController.POS" + n + "SHOPBUYMONEY"))
                 .In(cardName)
                 .Font(18)
                 .Tint(kGoColour));
}

}  // namespace bd
