/*
 * Exercises buying cars at the shop's fifteen positions, with cups or with money, and follows each
 * purchase through the stored keys, the live counters and the visible objects. Most tests seed the
 * store first, load the Shop scene through GameRun and then call an operation by name or press a
 * button. Two tests do without GameRun: one wires a small scene by hand to expose the order of the
 * writes, the other runs several engines in turn on one directory to prove that sales persist.
 */
#include <gtest/gtest.h>

#include <string>

#include "garage/CarShopController.h"
#include "garage/GarageTestSupport.h"
#include "garage/VehicleSelect.h"
#include "platform/store/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"

namespace bd {
namespace {

using test::GameRun;

// The expected sale of one position. The numbers are written out here instead of being read from
// the controller's table, so a price changed there fails the test.
struct Offer {
    int car, cups, money;
};
// Position n is entry n - 1.
constexpr Offer kOffers[] = {
    {1, 5, 1000},    {2, 10, 2000},    {3, 15, 3000},    {4, 20, 4000},    {5, 25, 5000},
    {6, 30, 6000},   {7, 40, 8000},    {8, 50, 10000},   {9, 60, 12000},   {10, 70, 14000},
    {11, 80, 16000}, {12, 100, 20000}, {13, 150, 30000}, {14, 200, 40000}, {15, 250, 50000},
};

// Runs 60 cases: 15 positions, two currencies, and a wallet that is either exact or one short.
// Each case gets a fresh GameRun, so a position sold in one cannot be missing in the next.
TEST(CarShopController, EveryPositionSellsForExactlyItsPriceInEitherCurrency) {
    for (int n = 1; n <= 15; ++n) {
        const Offer& offer = kOffers[n - 1];
        for (bool withCups : {true, false}) {
            for (int shortBy : {0, 1}) {
                // For position 3 paid with cups this gives POS3SHOPBUYCUPS.
                const std::string op =
                    "POS" + std::to_string(n) + "SHOPBUY" + (withCups ? "CUPS" : "MONEY");
                SCOPED_TRACE(op + (shortBy ? " one short" : " exact"));
                GameRun g;
                const int price = withCups ? offer.cups : offer.money;
                g.store().WriteInt(withCups ? "Cups" : "Coins", price - shortBy);
                // The other wallet starts at 7 and must still hold 7 at the end, so a purchase
                // that charges the wrong currency is noticed.
                g.store().WriteInt(withCups ? "Coins" : "Cups", 7);
                g.store().WriteInt("CarsOpenedNum", 4);
                g.Load("Shop");
                auto& shop = g.Get<CarShopController>();
                auto& cups = g.Get<T_Cups>();
                auto& money = g.Get<MoneyCounter>();

                test::CallOp(shop, op);
                g.fx.Frames(1);
                const std::string carKey = "Car" + std::to_string(offer.car);
                const std::string soldKey = "Pos" + std::to_string(n) + "Buy";
                // The amount comes from the live counter; the stored amount is checked separately,
                // because the two are distinct copies.
                const int left = withCups ? cups.totalCups : money.amount;
                EXPECT_EQ(withCups ? money.amount : cups.totalCups, 7);
                if (shortBy == 0) {
                    EXPECT_EQ(left, 0);
                    EXPECT_EQ(g.store().ReadInt(withCups ? "Cups" : "Coins"), 0);
                    // The cups badge shows the bare number, while the money label adds the
                    // currency sign.
                    EXPECT_EQ(withCups ? g.Object("ShopCupsBadgeAmount")->GetComponent<Text>()->text
                                       : money.moneyText->text,
                              withCups ? "0" : "0 $");
                    EXPECT_EQ(g.store().ReadInt(carKey), 3);
                    EXPECT_EQ(g.store().ReadInt(soldKey), 1);
                    EXPECT_FALSE(g.Shown("CarShopPos" + std::to_string(n)));
                    EXPECT_FALSE(g.Shown("ShopLock"));
                    EXPECT_TRUE(g.Shown("ButtonsDriveTunContr"));
                    // Position 1 alone raises the count of opened cars, here from 4 to 5. The
                    // other positions leave it at 4.
                    EXPECT_EQ(g.store().ReadInt("CarsOpenedNum"), n == 1 ? 5 : 4);
                } else {
                    // A refused purchase changes nothing: position 1 costs 5 cups, so a wallet of
                    // 4 still holds 4, and only the window of the currency that ran short opens.
                    EXPECT_EQ(left, price - 1);
                    EXPECT_EQ(g.Shown("NoCupsWindow"), withCups);
                    EXPECT_EQ(g.Shown("NoMoneyWindow"), !withCups);
                    EXPECT_EQ(g.store().ReadInt(carKey), 0);
                    EXPECT_EQ(g.store().ReadInt(soldKey), 0);
                    EXPECT_TRUE(g.Shown("CarShopPos" + std::to_string(n)));
                    EXPECT_TRUE(g.Shown("ShopLock"));
                    EXPECT_FALSE(g.Shown("ButtonsDriveTunContr"));
                    EXPECT_EQ(g.store().ReadInt("CarsOpenedNum"), 4);
                }
                // Sale or refusal, the remaining fourteen positions must stay on offer.
                for (int other = 1; other <= 15; ++other) {
                    if (other == n) continue;
                    EXPECT_TRUE(g.Shown("CarShopPos" + std::to_string(other)));
                }
            }
        }
    }
}

// Goes through the real button with exactly the price of position 1. Caropentemp ends with the
// raised count, and the log holds the value on either side of the increase.
TEST(CarShopController, PositionOneLogsTheCountWhenMoneyPays) {
    GameRun g;
    g.store().WriteInt("Coins", 1000);
    g.store().WriteInt("CarsOpenedNum", 6);
    g.Load("Shop");
    ASSERT_TRUE(g.Object("Pos1BuyMoney")->GetComponent<Button>()->Press());
    EXPECT_EQ(g.Get<CarShopController>().Caropentemp, 7);
    EXPECT_TRUE(g.fx.engine.log.Contains("CarsOpenedNum before: 6"));
    EXPECT_TRUE(g.fx.engine.log.Contains("CarsOpenedNum after: 7"));
}

// Wallets stored under the cars' own keys show which write came last.
TEST(CarShopController, APurchaseOwnsTheCarBeforeThePriceIsTaken) {
    test::SceneFixture fx;
    // Car3 serves as both ownership mark and cups wallet. BuyWithCups(3) first writes 3 for the
    // owned car, then the remaining 20 - 15 = 5 over it. With the writes swapped the key would end
    // at 3. Car5 works the same way with money: 6000 - 5000 = 1000.
    fx.engine.store.WriteInt("Car3", 20);
    fx.engine.store.WriteInt("Car5", 6000);
    CarShopController* shop = nullptr;
    fx.Load([&](Scene& s) {
        auto* cups = s.CreateObject("Cups")->AddComponent<T_Cups>();
        cups->totalCupsKey = "Car3";
        auto* money = s.CreateObject("Money")->AddComponent<MoneyCounter>();
        money->storeKey = "Car5";
        shop = s.CreateObject("Shop")->AddComponent<CarShopController>();
        shop->T_Cups = cups;
        shop->MoneyCounter = money;
    });
    shop->BuyWithCups(3);
    shop->BuyWithMoney(5);
    EXPECT_EQ(fx.engine.store.ReadInt("Car3"), 5);
    EXPECT_EQ(fx.engine.store.ReadInt("Car5"), 1000);
    // Numbers that are no position buy nothing.
    for (int n : {0, 16, -1}) {
        shop->BuyWithCups(n);
        shop->BuyWithMoney(n);
    }
    EXPECT_EQ(fx.engine.store.ReadInt("Car3"), 5);
    EXPECT_EQ(fx.engine.store.ReadInt("Car5"), 1000);
}

// Whether a position is on offer depends on its own Pos3Buy key and not on Car3. A car already
// owned therefore leaves its position for sale, and buying it takes the full 3000.
TEST(CarShopController, AnOwnedCarIsStillOfferedAndCostsTheFullPrice) {
    GameRun g;
    g.store().WriteInt("Car3", 3);
    g.store().WriteInt("Coins", 3000);
    g.Load("Shop");
    EXPECT_TRUE(g.Shown("CarShopPos3"));
    test::CallOp(g.Get<CarShopController>(), "POS3SHOPBUYMONEY");
    EXPECT_EQ(g.store().ReadInt("Coins"), 0);
    EXPECT_EQ(g.store().ReadInt("Car3"), 3);
    EXPECT_EQ(g.store().ReadInt("Pos3Buy"), 1);
}

TEST(CarShopController, ClosingShowsTheButtonsAndOpeningBringsTheShopBack) {
    GameRun g;
    g.Load("Shop");
    ASSERT_TRUE(g.Object("CloseShop")->GetComponent<Button>()->Press());
    EXPECT_FALSE(g.Shown("CarShop"));
    EXPECT_TRUE(g.Shown("ButtonsDriveTunContr"));
    ASSERT_TRUE(g.Object("OpenShop")->GetComponent<Button>()->Press());
    EXPECT_TRUE(g.Shown("CarShop"));
    ASSERT_TRUE(g.Object("BackToGarage")->GetComponent<Button>()->Press());
    // The scene change is not immediate, so frames must pass before the name is checked.
    g.fx.Frames(2);
    EXPECT_EQ(g.scene().name(), "Garage");
}

// A real restart: the store is written to its file, and a new engine reads it back.
TEST(CarShopController, SoldPositionsStaySoldAndTheirCarsOwnedAfterARestart) {
    // The directory is declared outside run() so that it outlives each engine. Every call builds
    // an engine and destroys it on return, which leaves the files as the only link between runs.
    test::TempDir dir;
    auto run = [&](const std::string& scene, auto&& act) {
        Engine engine(dir.Path());
        RegisterGameScenes(engine);
        engine.LoadScene(scene);
        engine.Frame(test::SceneFixture::kDt);
        engine.Frame(test::SceneFixture::kDt);
        act(engine, *engine.activeScene());
    };
    run("Shop", [](Engine& e, Scene& s) {
        // The scene is already running here and its counters hold their own amounts, so the store
        // and the live fields must be set together.
        e.store.WriteInt("Cups", 200);
        e.store.WriteInt("Coins", 2000);
        s.FindObjectOfType<T_Cups>()->totalCups = 200;
        s.FindObjectOfType<MoneyCounter>()->amount = 2000;
        auto* shop = s.FindObjectOfType<CarShopController>();
        // Position 2 costs 2000 in money and position 14 costs 200 cups, so both wallets end at 0.
        shop->BuyWithMoney(2);
        shop->BuyWithCups(14);
    });
    run("Shop", [](Engine& e, Scene& s) {
        for (int n = 1; n <= 15; ++n) {
            const bool sold = n == 2 || n == 14;
            EXPECT_EQ(s.Find("CarShopPos" + std::to_string(n))->activeInHierarchy(), !sold) << n;
        }
        EXPECT_EQ(e.store.ReadInt("Car14"), 3);
        EXPECT_EQ(e.store.ReadInt("Cups"), 0);
        EXPECT_EQ(e.store.ReadInt("Coins"), 0);
    });
    // The garage shows the shop's car like one bought there.
    run("Garage", [](Engine& e, Scene& s) {
        auto* select = s.FindObjectOfType<VehicleSelect>();
        // Two steps lead from car 0 to car 2, the one sold by position 2. Stepping back then shows
        // car 1, which nobody bought and which must still be locked.
        select->NextCar();
        select->NextCar();
        EXPECT_EQ(select->ID, 2);
        EXPECT_FALSE(s.Find("LockSign")->activeInHierarchy());
        EXPECT_FALSE(s.Find("BuyButton")->activeInHierarchy());
        e.Frame(test::SceneFixture::kDt);
        select->PrevCar();
        EXPECT_TRUE(s.Find("LockSign")->activeInHierarchy());
    });
}

}  // namespace
}  // namespace bd
