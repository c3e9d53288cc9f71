/*
 * Builds the car shop's screen from two constant tables and from rows made at run time for the
 * cards and the not-enough windows. Rows name their parent through In, yet their positions are
 * canvas ones, not offsets from that parent. Buttons carry the name of the operation they run, so
 * those strings must match what the shop's controller registers.
 */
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
    // In the lock's place once a car is bought: which one.
    UiImage("ShopBoughtSign", At(A::Top, -250, 40, 250, 44), kGoColour).In("CarShop").Hidden(),
    UiText("ShopBoughtText", "", At(A::Top, -250, 40, 240, 44)).In("ShopBoughtSign").Font(20),
};

// The close button belongs to the shop panel and goes when that is hidden; the drive and shop
// buttons have a panel of their own, so they can show while the shop is closed.
constexpr ScreenItem kFoot[] = {
    UiButton("CloseShop", "Close shop", At(A::Bottom, 0, -40, 240, 56), "CarShopController.CloseCarShop").In("CarShop"),
    // Shown after a purchase and when the shop closes: drive the new car or browse again.
    // Beside the close button, which stays while the shop is open.
    UiPanel("ButtonsDriveTunContr", At(A::Bottom, 0, -40, 920, 64), kClear).Hidden(),
    UiButton("DriveNewCar", "Drive in garage", At(A::Bottom, -330, -40, 260, 56), "CarShopController.DriveNewCar").In("ButtonsDriveTunContr").Tint(kGoColour),
    UiButton("OpenShop", "Shop", At(A::Bottom, 330, -40, 260, 56), "CarShopController.OpenCarShop").In("ButtonsDriveTunContr"),

};
// clang-format on

constexpr int kColumns = 5;
// Ten less than the steps of 250 and 180 between card centres, which leaves a gap of 10 both ways.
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
    // Positions count from 1. Position 7 gives index 6, so column 1 and row 1: x = 390, y = 375.
    const int index = card.position - 1;
    const float x = 140 + static_cast<float>(index % kColumns) * 250;
    const float y = 195 + static_cast<float>(index / kColumns) * 180;
    const std::string n = std::to_string(card.position);
    // The joined string is a temporary, so Keep has to hold the text for as long as the rows view
    // it.
    const std::string_view cardName = rows.Keep("CarShopPos" + n);
    const std::string pos = "Pos" + n;
    rows.Add(
        UiPanel(cardName, At(A::TopLeft, x, y, kCardWidth, kCardHeight), kBarColour).In("CarShop"));
    rows.Add(
        UiText(rows.Keep(pos + "Name"), rows.Keep(card.carName), At(A::TopLeft, x, y - 66, 224, 28))
            .In(cardName)
            .Font(21)
            .Tint(kAccentColour));
    // The car itself, drawn from its model where a window shows the shop; its colour elsewhere.
    rows.Add(UiImage(rows.Keep(pos + "Picture"), At(A::TopLeft, x, y - 11, 210, 84), card.colour)
                 .In(cardName)
                 .Picture(rows.Keep(card.picture)));
    // Each buy button carries its price.
    struct Buy {
        // Tells the two buttons' object names apart, while operation ends the name of the
        // controller operation, as in POS7SHOPBUYCUPS.
        const char* suffix;
        const char* operation;
        // Offset from the card's centre; its sign also picks the tint below.
        float dx;
        std::string price;
    };
    for (const Buy& b : {Buy{"Cups", "SHOPBUYCUPS", -58, FormatGrouped(card.cups) + " cups"},
                         Buy{"Money", "SHOPBUYMONEY", 58, FormatGrouped(card.money) + " $"}}) {
        // Buttons 108 wide at 58 either side of the centre leave 8 between them and stay inside
        // the card's 240.
        const UiRect r = At(A::TopLeft, x + b.dx, y + 57, 108, 44);
        const std::string_view button = rows.Keep(pos + "Buy" + b.suffix);
        ScreenItem buy =
            UiButton(button, "", r, rows.Keep("CarShopController.POS" + n + b.operation)).In(cardName);
        rows.Add(b.dx > 0 ? buy.Tint(kGoColour) : buy);
        // The price is a text of its own over the same rectangle, as the button's label is empty.
        // It is kept because b ends with the loop.
        rows.Add(UiText(rows.Keep(pos + b.suffix + "Price"), rows.Keep(b.price), r)
                     .In(button)
                     .Font(20));
    }
}

}  // namespace bd
