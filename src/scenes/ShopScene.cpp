#include <string>

#include "content/CarCatalog.h"
#include "garage/CarShopController.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/SoundSource.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "scenes/GarageUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"

namespace bd {
namespace {

using ui::At;

constexpr int kColumns = 5;
constexpr float kCardWidth = 240, kCardHeight = 170;

// One offer card: the car's name, both prices, and a buy button for each currency.
GameObject* BuildPosition(Scene& s, CarShopController* shop, int n, const ShopPosition& offer,
                          GameObject* parent) {
    const std::string pos = "Pos" + std::to_string(n);
    const int index = n - 1;
    const float x = 140 + static_cast<float>(index % kColumns) * 250;
    const float y = 195 + static_cast<float>(index / kColumns) * 180;
    GameObject* card =
        &ui::MakePanel(s, "CarShopPos" + std::to_string(n),
                       At(Anchor::TopLeft, x, y, kCardWidth, kCardHeight), kBarColour, parent)
             ->gameObject();
    const CarInfo* car = FindCar(offer.car);
    ui::MakeText(s, pos + "Name", car ? car->name : "", At(Anchor::TopLeft, x, y - 58, 220, 34),
                 card, 24)
        ->color = kAccentColour;
    ui::MakeText(s, pos + "CupsPrice", FormatGrouped(offer.cups) + " cups",
                 At(Anchor::TopLeft, x - 58, y - 14, 112, 36), card, 22);
    ui::MakeText(s, pos + "MoneyPrice", FormatGrouped(offer.money) + " $",
                 At(Anchor::TopLeft, x + 58, y - 14, 112, 36), card, 22);
    Button* cups = ui::MakeButton(s, pos + "BuyCups", "With cups",
                                  At(Anchor::TopLeft, x - 58, y + 46, 108, 52), card);
    Button* money = ui::MakeButton(s, pos + "BuyMoney", "With $",
                                   At(Anchor::TopLeft, x + 58, y + 46, 108, 52), card);
    cups->fontSize = money->fontSize = 18;
    money->color = {0.13f, 0.62f, 0.30f, 1.f};
    cups->AddListener([shop, n] { shop->BuyWithCups(n); });
    money->AddListener([shop, n] { shop->BuyWithMoney(n); });
    return card;
}

}  // namespace

void BuildShopScene(Scene& s) {
    AddMenuBackdrop(s, {0.14f, 0.16f, 0.22f, 1.f});
    GameObject* wallets = s.CreateObject("ShopWallets");
    auto* money = wallets->AddComponent<MoneyCounter>();
    wallets->AddComponent<SoundSource>();
    GameObject* cupsObject = s.CreateObject("ShopCups");
    auto* cups = cupsObject->AddComponent<T_Cups>();
    cupsObject->AddComponent<SoundSource>();
    auto* shop = s.CreateObject("CarShopController")->AddComponent<CarShopController>();
    shop->MoneyCounter = money;
    shop->T_Cups = cups;

    // Top bar: the way back and both wallets.
    ui::MakeImage(s, "ShopTopBar", At(Anchor::Top, 0, 40, 1280, 80), kBarColour);
    Engine* engine = &s.engine();
    ui::MakeButton(s, "BackToGarage", "< Garage", At(Anchor::TopLeft, 110, 40, 190, 56))
        ->AddListener([engine] { engine->LoadScene("Garage"); });
    money->moneyText =
        MakeWalletBadge(s, "ShopMoneyBadge", "MONEY", At(Anchor::TopRight, -400, 40, 260, 56));
    cups->totalCupsTextShop =
        MakeWalletBadge(s, "ShopCupsBadge", "CUPS", At(Anchor::TopRight, -140, 40, 240, 56));

    // The shop panel with its fifteen offers, five to a row.
    shop->CarShop =
        &ui::MakePanel(s, "CarShop", At(Anchor::TopLeft, 640, 405, 1270, 650), {0.f, 0.f, 0.f, 0.f})
             ->gameObject();
    ui::MakeText(s, "CarShopTitle", "CAR SHOP", At(Anchor::Top, 0, 40, 240, 56), shop->CarShop, 34)
        ->color = kAccentColour;
    // Lifted by the first purchase of this visit.
    shop->Lock = &ui::MakeImage(s, "ShopLock", At(Anchor::Top, -250, 40, 200, 44),
                                {0.55f, 0.10f, 0.10f, 0.90f}, shop->CarShop)
                      ->gameObject();
    ui::MakeText(s, "ShopLockText", "NEW CAR LOCKED", At(Anchor::Top, -250, 40, 200, 44),
                 shop->Lock, 20);
    const auto offers = CarShopController::Positions();
    for (int n = 1; n <= CarShopController::kPositions; ++n)
        shop->CarShopPos[static_cast<std::size_t>(n - 1)] =
            BuildPosition(s, shop, n, offers[static_cast<std::size_t>(n - 1)], shop->CarShop);
    ui::MakeButton(s, "CloseShop", "Close shop", At(Anchor::Bottom, 0, -40, 240, 56), shop->CarShop)
        ->AddListener([shop] { shop->CloseCarShop(); });

    // Shown after a purchase and when the shop closes: drive the new car or browse again.
    shop->ButtonsDriveTunContr =
        &ui::MakePanel(s, "ButtonsDriveTunContr", At(Anchor::Bottom, 0, -40, 560, 64),
                       {0.f, 0.f, 0.f, 0.f})
             ->gameObject();
    ui::MakeButton(s, "DriveNewCar", "Drive in garage", At(Anchor::Bottom, -150, -40, 260, 56),
                   shop->ButtonsDriveTunContr)
        ->AddListener([engine] { engine->LoadScene("Garage"); });
    ui::MakeButton(s, "OpenShop", "Shop", At(Anchor::Bottom, 150, -40, 260, 56),
                   shop->ButtonsDriveTunContr)
        ->AddListener([shop] { shop->OpenCarShop(); });
    shop->ButtonsDriveTunContr->SetActive(false);

    shop->NoCupsWindow =
        MakeWindow(s, "NoCupsWindow", "NOT ENOUGH CUPS", At(Anchor::Center, 0, 0, 600, 300));
    ui::MakeText(s, "NoCupsText", "Win cups in quests and rewards.",
                 At(Anchor::Center, 0, -20, 540, 50), shop->NoCupsWindow, 24);
    MakeHideButton(s, "NoCupsClose", "Close", shop->NoCupsWindow,
                   At(Anchor::Center, 0, 80, 220, 60), shop->NoCupsWindow);
    shop->NoMoneyWindow =
        MakeWindow(s, "NoMoneyWindow", "NOT ENOUGH MONEY", At(Anchor::Center, 0, 0, 600, 300));
    ui::MakeText(s, "NoMoneyText", "Finish levels and collect cash in the city.",
                 At(Anchor::Center, 0, -20, 540, 50), shop->NoMoneyWindow, 24);
    MakeHideButton(s, "NoMoneyClose", "Close", shop->NoMoneyWindow,
                   At(Anchor::Center, 0, 80, 220, 60), shop->NoMoneyWindow);
}

}  // namespace bd
