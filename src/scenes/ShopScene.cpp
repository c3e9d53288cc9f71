/*
 * Builds the car shop around one CarShopController. The money and cup counters come first and
 * serve both the controller and the badges on screen. Four screens follow, the head, a card for
 * each offer, the foot and the shortage windows, and their objects are copied into the
 * controller's fields by name, so the names here and in the screen tables must agree.
 */
#include "content/CarCatalog.h"
#include "content/MenuLook.h"
#include "content/ShopScreens.h"
#include "garage/CarShopController.h"
#include "platform/SoundSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenTable.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"
#include "scenes/SettingsUi.h"

namespace bd {

void BuildShopScene(Scene& s) {
    // Must come before the ambience, which searches for the "MainCamera" tag that this creates.
    AddMenuBackdrop(s, {0.14f, 0.16f, 0.22f, 1.f});
    AddSceneAmbience(s, Ambience::Garage);
    GameObject* wallets = s.CreateObject("ShopWallets");
    auto* money = wallets->AddComponent<MoneyCounter>();
    wallets->AddComponent<SoundSource>();
    GameObject* cupsObject = s.CreateObject("ShopCups");
    auto* cups = cupsObject->AddComponent<T_Cups>();
    cupsObject->AddComponent<SoundSource>();
    auto* shop = s.CreateObject("CarShopController")->AddComponent<CarShopController>();
    shop->MoneyCounter = money;
    shop->T_Cups = cups;

    const BuiltScreen head = BuildScreen(s, ShopHeadScreen(), kMenuLook);
    money->moneyText = head.Get<Text>("ShopMoneyBadgeAmount");
    cups->totalCupsTextShop = head.Get<Text>("ShopCupsBadgeAmount");
    shop->CarShop = head.Object("CarShop");
    shop->Lock = head.Object("ShopLock");

    ScreenRows cards;
    for (const ShopPosition& offer : CarShopController::Positions()) {
        // An offer whose car is not in the catalogue still gets a card, grey and without a name,
        // so the numbering of the others holds.
        const CarInfo* car = FindCar(offer.car);
        const CarColour c = car ? car->colour : CarColour{0.3f, 0.3f, 0.3f};
        // The card number is the offer's offset from the first element plus 1, so the third offer
        // gives 3. This needs `offer` to be a reference into the array, not a copy.
        AddShopCard(cards, {static_cast<int>(&offer - CarShopController::Positions().data()) + 1,
                            car ? car->name : "", offer.cups, offer.money,
                            std::to_string(offer.car) + "_Car", glm::vec4(c.r, c.g, c.b, 1.f)});
    }
    const BuiltScreen offers = BuildScreen(s, cards.Rows(), kMenuLook);
    // Cards count from 1 and the array from 0: "CarShopPos1" goes into slot 0.
    for (int n = 1; n <= CarShopController::kPositions; ++n)
        shop->CarShopPos[static_cast<std::size_t>(n - 1)] =
            offers.Object("CarShopPos" + std::to_string(n));

    const BuiltScreen foot = BuildScreen(s, ShopFootScreen(), kMenuLook);
    shop->ButtonsDriveTunContr = foot.Object("ButtonsDriveTunContr");
    shop->BoughtSign = head.Object("ShopBoughtSign");
    shop->BoughtSignText = head.Get<Text>("ShopBoughtText");
    shop->DriveButton = foot.Get<Button>("DriveNewCar");
    shop->ReopenButton = foot.Object("OpenShop");
    ScreenRows shortRows;
    AddShopNotEnoughWindows(shortRows);
    const BuiltScreen shortOf = BuildScreen(s, shortRows.Rows(), kMenuLook);
    shop->NoCupsWindow = shortOf.Object("NoCupsWindow");
    shop->NoMoneyWindow = shortOf.Object("NoMoneyWindow");
}

}  // namespace bd
