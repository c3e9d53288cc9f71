/*
 * Exercises browsing, buying and leaving in the garage, together with the rating bars of the shown
 * car. The store links it all: CarID picks the shown car, the value 3 under a car's key marks it
 * as owned, and Coins holds the wallet. Tests write these keys before loading the Garage scene,
 * then step, buy or leave and compare the store, the component's fields and the visible objects.
 * Two tests build a small scene by hand to control the wallet key or the rating values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/CarCatalog.h"
#include "content/CarTemplates.h"
#include "garage/CarSettings.h"
#include "garage/GarageTestSupport.h"
#include "garage/VehicleSelect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/MoneyCounter.h"

namespace bd {
namespace {

using test::GameRun;

// An owned car shows "Owned" in place of its price.
std::string PriceText(const ProgressStore& store, int car) {
    // Only 3 means owned; 0 and 2, both used below, do not. The car must be in the catalogue,
    // since FindCar gives null for other numbers.
    return store.ReadInt("Car" + std::to_string(car)) == 3
               ? "Owned"
               : std::to_string(FindCar(car)->price) + " $";
}

// Returns the names of all objects tagged Player. Comparing the whole list catches an old car left
// standing beside the new one as well as a missing car.
std::vector<std::string> PlayerCars(Scene& s) {
    std::vector<std::string> names;
    for (GameObject* o : s.FindAllWithTag("Player")) names.push_back(o->name);
    return names;
}

// The first load starts without any garage keys and must fill them in. The second load uses the
// same store, where FirstRun is already 3, and must leave the player's values alone.
TEST(VehicleSelect, FirstStartOwnsCarZeroAndALaterStartKeepsEverything) {
    GameRun g;
    g.Load("Garage");
    EXPECT_EQ(g.store().ReadInt("FirstRun"), 3);
    EXPECT_EQ(g.store().ReadInt("Car0"), 3);
    EXPECT_EQ(g.store().ReadInt("CarsOpenedNum"), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(g.store().ReadInt("CarChoose", -1), 0);
    EXPECT_EQ(g.store().ReadInt("CarID"), 0);
    EXPECT_EQ(g.Get<VehicleSelect>().ID, 0);
    EXPECT_EQ(PlayerCars(g.scene()), std::vector<std::string>{"0_Car"});
    EXPECT_FALSE(g.Shown("LockSign"));
    EXPECT_FALSE(g.Shown("BuyButton"));
    EXPECT_EQ(g.Get<VehicleSelect>().vehiclePriceText->text, "Owned");

    // What a player did since then survives the next start.
    g.store().WriteInt("Car5", 3);
    g.store().WriteInt("CarsOpenedNum", 4);
    // CarChoose and CarID get different numbers on purpose: the garage must show car 5, so CarID
    // decides.
    g.store().WriteInt("CarChoose", 7);
    g.store().WriteInt("CarID", 5);
    g.Load("Garage");
    EXPECT_EQ(g.store().ReadInt("CarsOpenedNum"), 4);
    EXPECT_EQ(g.store().ReadInt("CarChoose"), 7);
    EXPECT_EQ(g.Get<VehicleSelect>().ID, 5);
    EXPECT_EQ(PlayerCars(g.scene()), std::vector<std::string>{"5_Car"});
    EXPECT_FALSE(g.Shown("LockSign"));
    EXPECT_FALSE(g.Shown("BuyButton"));
    EXPECT_EQ(g.Get<VehicleSelect>().vehiclePriceText->text, PriceText(g.store(), 5));
}

TEST(VehicleSelect, BrowsingStepsWithinTheGarageAndLocksTheArrowsForASecond) {
    // One browsing step. The recreated flag is false where the step runs into an end of the row
    // and the same car object must stay; the last two flags give the arrows once the lock is over.
    struct Case {
        const char* name;
        int start;
        bool next;
        int expect;
        bool recreated;
        bool nextArrowAfter, prevArrowAfter;
    };
    const Case cases[] = {
        {"next from the first car", 0, true, 1, true, true, true},
        {"next onto the last car", 7, true, 8, true, false, true},
        {"next at the last car", 8, true, 8, false, false, true},
        {"prev at the first car", 0, false, 0, true, true, false},
        {"prev from the last car", 8, false, 7, true, true, true},
        {"prev onto the first car", 1, false, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun g;
        g.store().WriteInt("CarID", c.start);
        g.store().WriteInt("Coins", 0);
        g.Load("Garage");
        auto& select = g.Get<VehicleSelect>();
        GameObject* shown = g.scene().FindWithTag("Player");
        ASSERT_NE(shown, nullptr);
        // The new name marks this very object. A replacement would carry a name like 1_Car, so
        // finding the marker later proves that the car was left in place.
        shown->name = "CarBeforeTheStep";
        // The old text must be replaced even by a step that stays on the same car.
        select.vehiclePriceText->text = "stale";
        // The panel is opened by hand so that a step to another car has something to close.
        select.NoCoins->SetActive(true);

        c.next ? select.NextCar() : select.PrevCar();
        EXPECT_EQ(select.ID, c.expect);
        EXPECT_EQ(g.store().ReadInt("CarID"), c.expect);
        EXPECT_EQ(select.vehiclePriceText->text, PriceText(g.store(), c.expect));
        // Only a step that changes the car is checked for hidden arrows and a closed panel.
        if (c.recreated) {
            EXPECT_FALSE(g.Shown("NextArrow"));
            EXPECT_FALSE(g.Shown("PrevArrow"));
            EXPECT_FALSE(g.Shown("NoCoins"));
        }
        g.fx.Frames(1);
        const std::string expectedCar =
            c.recreated ? std::to_string(c.expect) + "_Car" : std::string("CarBeforeTheStep");
        EXPECT_EQ(PlayerCars(g.scene()), std::vector<std::string>{expectedCar});
        // With a fresh store the first start gives the player car 0 alone, so every other car
        // shows its lock and its buy button.
        const bool owned = c.expect == 0;
        EXPECT_EQ(g.Shown("LockSign"), !owned);
        EXPECT_EQ(g.Shown("BuyButton"), !owned);

        // Half a second is well inside the lock. The further 0.6 below brings the total to about
        // 1.1 seconds, just past it.
        g.Seconds(0.5);
        if (c.recreated) {
            EXPECT_FALSE(g.Shown("NextArrow"));
            EXPECT_FALSE(g.Shown("PrevArrow"));
        }
        g.Seconds(0.6);
        EXPECT_EQ(g.Shown("NextArrow"), c.nextArrowAfter);
        EXPECT_EQ(g.Shown("PrevArrow"), c.prevArrowAfter);
    }
}

// No step is taken here, so the arrows show what loading alone decides: car 0 has nothing before
// it, car 8 nothing after it, and car 4 has neighbours on both sides.
TEST(VehicleSelect, TheEndsOfTheRowShowOnlyTheArrowBackAtStart) {
    const struct {
        int car;
        bool next, prev;
    } cases[] = {{0, true, false}, {4, true, true}, {8, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.car);
        GameRun g;
        g.store().WriteInt("CarID", c.car);
        g.Load("Garage");
        EXPECT_EQ(g.Shown("NextArrow"), c.next);
        EXPECT_EQ(g.Shown("PrevArrow"), c.prev);
    }
}

// Press() reports whether the button took the press, so a refused press must return false and also
// leave the shown car unchanged. The presses at 0 and 0.9 seconds are refused, the one at 1.1 goes
// through.
TEST(VehicleSelect, AnArrowCannotBePressedUntilTheSecondIsOver) {
    GameRun g;
    g.Load("Garage");
    auto& select = g.Get<VehicleSelect>();
    Button* next = g.Object("NextArrow")->GetComponent<Button>();
    ASSERT_TRUE(next->Press());
    EXPECT_EQ(select.ID, 1);
    EXPECT_FALSE(next->Press());
    g.Seconds(0.9);
    EXPECT_FALSE(next->Press());
    EXPECT_EQ(select.ID, 1);
    g.Seconds(0.2);
    ASSERT_TRUE(next->Press());
    EXPECT_EQ(select.ID, 2);

    // A step taken during the lock (not through an arrow) starts the full second again.
    g.Seconds(0.6);
    select.NextCar();
    // The lock from the arrow would have ended at 1.0, but the step at 0.6 moves the end to 1.6.
    // At 1.2 the arrows are therefore still hidden, and at 1.7 both are back, as car 3 has
    // neighbours on either side.
    g.Seconds(0.6);
    EXPECT_FALSE(g.Shown("NextArrow"));
    g.Seconds(0.5);
    EXPECT_TRUE(g.Shown("NextArrow"));
    EXPECT_TRUE(g.Shown("PrevArrow"));
}

TEST(VehicleSelect, CountdownShowsBothArrowsAfterItsWholeSeconds) {
    for (int seconds : {0, 1, 3}) {
        SCOPED_TRACE(seconds);
        GameRun g;
        // Car 4 stands in the middle of the row, so neither arrow is held back by an end.
        g.store().WriteInt("CarID", 4);
        g.Load("Garage");
        auto& select = g.Get<VehicleSelect>();
        // The arrows are hidden by hand, which leaves Countdown with the single task of bringing
        // them back.
        select.DeActivateArrows();
        test::CallOp(select, "Countdown", Value(static_cast<std::int64_t>(seconds)));
        // A countdown of 0 has no earlier moment to check. For 3 seconds the arrows are looked at
        // after 2.9 and again after 3.1.
        if (seconds > 0) {
            g.Seconds(seconds - 0.1);
            EXPECT_FALSE(g.Shown("NextArrow"));
            EXPECT_FALSE(g.Shown("PrevArrow"));
        }
        g.Seconds(0.2);
        EXPECT_TRUE(g.Shown("NextArrow"));
        EXPECT_TRUE(g.Shown("PrevArrow"));
    }
}

// Covers the exact price, one coin less, an empty wallet and a surplus. Each purchase goes through
// the real buy button.
TEST(VehicleSelect, BuyingNeedsAtLeastThePrice) {
    // The last field is the text of the missing amount, which starts with a space. It is empty
    // where the purchase succeeds.
    struct Case {
        int car;
        int money;
        bool bought;
        const char* missing;
    };
    const Case cases[] = {
        {3, 3000, true, ""},     {3, 2999, false, " 1"}, {1, 1000, true, ""},
        {8, 0, false, " 10000"}, {8, 25000, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.car) + " with " + std::to_string(c.money));
        GameRun g;
        g.store().WriteInt("CarID", c.car);
        g.store().WriteInt("Coins", c.money);
        g.Load("Garage");
        auto& select = g.Get<VehicleSelect>();
        const int price = FindCar(c.car)->price;
        ASSERT_TRUE(g.Shown("BuyButton"));
        ASSERT_TRUE(g.Object("BuyButton")->GetComponent<Button>()->Press());

        const std::string key = "Car" + std::to_string(c.car);
        if (c.bought) {
            EXPECT_EQ(g.store().ReadInt(key), 3);
            EXPECT_EQ(g.store().ReadInt("Coins"), c.money - price);
            // The live counter and the store must agree after the purchase: 25000 for car 8 leaves
            // 15000 in both.
            EXPECT_EQ(select.tMoney->amount, c.money - price);
            // The count starts at 1 for car 0, which the first start gives away, so one purchase
            // makes 2.
            EXPECT_EQ(g.store().ReadInt("CarsOpenedNum"), 2);
            EXPECT_EQ(select.OpenedCars, 2);
            EXPECT_FALSE(g.Shown("LockSign"));
            EXPECT_FALSE(g.Shown("BuyButton"));
            EXPECT_FALSE(g.Shown("NoCoins"));
        } else {
            EXPECT_TRUE(g.Shown("NoCoins"));
            EXPECT_EQ(select.vehicleAdsPriceText->text, c.missing);
            // The shortage is kept as a negative number and shown as a positive one: 2999 against
            // 3000 gives -1 in the field and 1 in the text.
            EXPECT_EQ(select.NoCoinsValue, c.money - price);
            EXPECT_NE(g.store().ReadInt(key), 3);
            EXPECT_EQ(g.store().ReadInt("Coins"), c.money);
            EXPECT_EQ(g.store().ReadInt("CarsOpenedNum"), 1);
            EXPECT_TRUE(g.Shown("LockSign"));
            EXPECT_TRUE(g.Shown("BuyButton"));
            // The next browse step closes the panel again.
            select.PrevCar();
            EXPECT_FALSE(g.Shown("NoCoins"));
        }
    }
}

// Paying 2000 for car 2 empties the wallet, and the label must then read as zero instead of
// keeping the old amount.
TEST(VehicleSelect, BuyingExactlyThePriceLeavesNothingOnScreen) {
    GameRun g;
    g.store().WriteInt("CarID", 2);
    g.store().WriteInt("Coins", 2000);
    g.Load("Garage");
    g.Get<VehicleSelect>().BuyCar();
    g.fx.Frames(1);
    EXPECT_EQ(g.Get<MoneyCounter>().moneyText->text, "0 $");
}

// A wallet stored under the car's own key shows which write came last.
TEST(VehicleSelect, APurchaseOwnsTheCarBeforeTheMoneyIsTaken) {
    test::SceneFixture fx;
    // This scene is built by hand, so the car templates are registered here for the stand to
    // create its car from.
    RegisterCarTemplates(fx.engine);
    // Marks the first start as done, so the setup that would give away car 0 and set the count to
    // 1 does not run.
    fx.engine.store.WriteInt("FirstRun", 3);
    fx.engine.store.WriteInt("CarID", 3);
    // The key is both the ownership mark and the wallet. Buying writes 3, then 5000 - 3000 = 2000
    // over it; in the opposite order the key would end at 3.
    fx.engine.store.WriteInt("Car3", 5000);
    VehicleSelect* select = nullptr;
    fx.Load([&](Scene& s) {
        auto* money = s.CreateObject("Wallet")->AddComponent<MoneyCounter>();
        money->storeKey = "Car3";
        select = s.CreateObject("Stand")->AddComponent<VehicleSelect>();
        // Prices by car number: the entry at index 3 is the 3000 that car 3 costs.
        select->Values = {0, 1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000};
    });
    select->BuyCar();
    EXPECT_EQ(fx.engine.store.ReadInt("Car3"), 2000);
    // The count rises from nothing to 1, because the first-start setup was skipped above.
    EXPECT_EQ(fx.engine.store.ReadInt("CarsOpenedNum"), 1);
}

TEST(VehicleSelect, RatingBarsFollowTheShownCar) {
    GameRun g;
    g.Load("Garage");
    auto& select = g.Get<VehicleSelect>();
    auto& ratings = g.Get<CarSettings>();
    // Collects the level of every lit bar, with level k at index k - 1. A list is compared instead
    // of a single number, so two bars lit at once fail the test.
    auto shownLevels = [&](const std::array<GameObject*, 10>& bars) {
        std::vector<int> levels;
        for (int k = 1; k <= 10; ++k)
            if (bars[static_cast<std::size_t>(k - 1)]->activeInHierarchy()) levels.push_back(k);
        return levels;
    };
    auto expectRatingsOf = [&](int car) {
        SCOPED_TRACE(car);
        const CarInfo* info = FindCar(car);
        EXPECT_EQ(shownLevels(ratings.PowerBars), std::vector<int>{info->power});
        EXPECT_EQ(shownLevels(ratings.AccelBars), std::vector<int>{info->acceleration});
        EXPECT_EQ(shownLevels(ratings.ControlBars), std::vector<int>{info->handling});
    };
    expectRatingsOf(0);
    for (int car = 1; car <= VehicleSelect::kLastCar; ++car) {
        // Called directly instead of through the arrow, whose one-second lock would refuse presses
        // that follow each other this quickly.
        select.NextCar();
        g.fx.Frames(1);
        expectRatingsOf(car);
    }
    select.PrevCar();
    g.fx.Frames(1);
    // One step back from the last car, 8, gives 7, so the bars must follow in both directions.
    expectRatingsOf(7);
}

// Uses made-up ratings, since the values of interest lie outside the ten bars or belong to cars
// without a rating.
TEST(CarSettings, ARatingOrCarWithoutAnIndicatorShowsNoneForThatStat) {
    test::SceneFixture fx;
    CarSettings* ratings = nullptr;
    fx.Load([&](Scene& s) {
        ratings = s.CreateObject("Ratings")->AddComponent<CarSettings>();
        // Ratings are given for cars 0 to 2 only. Levels 0 and 11 have no bar among the ten, so
        // cars 0 and 1 show no power at all, while level 10 in Control still lights the last bar.
        ratings->Power = {0, 11, 5};
        ratings->Accel = {3, 3, 3};
        ratings->Control = {2, 10, 1};
        for (int k = 0; k < 10; ++k) {
            const std::string n = std::to_string(k + 1);
            ratings->PowerBars[k] = s.CreateObject("Power" + n);
            ratings->AccelBars[k] = s.CreateObject("Accel" + n);
            ratings->ControlBars[k] = s.CreateObject("Control" + n);
        }
    });
    struct Case {
        int carId;
        int power, accel, control;  // 0: no indicator shown
    };
    // Cars 3, 99 and -1 have no ratings, so all three rows must go dark. They come after car 2,
    // whose bars are lit, so a bar that is not switched off is noticed.
    const Case cases[] = {
        {0, 0, 3, 2}, {1, 0, 3, 10}, {2, 5, 3, 1}, {3, 0, 0, 0}, {99, 0, 0, 0}, {-1, 0, 0, 0},
    };
    // Returns the level of the lit bar, 0 for none, or -1 for more than one, which matches no
    // expected value.
    auto shown = [](const std::array<GameObject*, 10>& bars) {
        int level = 0, count = 0;
        for (int k = 0; k < 10; ++k)
            if (bars[k]->activeSelf()) level = k + 1, ++count;
        return count > 1 ? -1 : level;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carId);
        // The ratings follow the stored CarID while the scene runs: a write and one frame are
        // enough, with no reload.
        fx.engine.store.WriteInt("CarID", c.carId);
        fx.Frames(1);
        EXPECT_EQ(ratings->ID, c.carId);
        EXPECT_EQ(shown(ratings->PowerBars), c.power);
        EXPECT_EQ(shown(ratings->AccelBars), c.accel);
        EXPECT_EQ(shown(ratings->ControlBars), c.control);
    }
}

// Tries each way out of the garage with and without its conditions. A refused exit must write no
// car number and show no loading screen.
TEST(VehicleSelect, LeavingTheGarageNeedsAnOwnedCarAndForTheCityTheUnlock) {
    struct Case {
        const char* op;
        bool owned;
        bool cityUnlocked;
        const char* levelName;
        const char* expectScene;  // null: the garage stays
        bool writesCarId;
    };
    // An unknown level name is the mixed case: the owned car's number is still written, but no
    // loading screen appears and the garage stays.
    const Case cases[] = {
        {"SelectCar", true, false, nullptr, "Day_Scene", true},
        {"SelectCar", true, false, "Levels", "Levels", true},
        {"SelectCar", true, false, "NoSuchScene", nullptr, true},
        {"SelectCar", false, true, nullptr, nullptr, false},
        {"LoadLevelsScene", true, false, nullptr, "Levels", true},
        {"LoadLevelsScene", false, true, nullptr, nullptr, false},
        {"LoadCityScene", true, true, nullptr, "Day_Car", true},
        {"LoadCityScene", true, false, nullptr, nullptr, false},
        {"LoadCityScene", false, true, nullptr, nullptr, false},
        {"buyFromShop", false, false, nullptr, "Shop", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + (c.owned ? " owned" : " not owned") +
                     (c.cityUnlocked ? " city" : "") + (c.levelName ? c.levelName : ""));
        GameRun g;
        g.store().WriteInt("CarID", 2);
        // The value 2 is neither the owned mark nor an empty key, so it shows that ownership needs
        // exactly 3.
        g.store().WriteInt("Car2", c.owned ? 3 : 2);
        g.store().WriteInt("CityLockStatus", c.cityUnlocked ? 1 : 0);
        g.Load("Garage");
        auto& select = g.Get<VehicleSelect>();
        // Without a name in the row the component keeps its own level name, which leads to
        // Day_Scene.
        if (c.levelName) select.levelName = c.levelName;
        g.store().WriteInt("CarID", 5);  // tells whether the operation writes the shown car

        test::CallOp(select, c.op);
        EXPECT_EQ(g.store().ReadInt("CarID"), c.writesCarId ? 2 : 5);
        EXPECT_EQ(g.Shown("Loading"), c.expectScene != nullptr);
        // The loading screen is up at once, but the scene changes later: after one frame the
        // garage must still be there, and two more frames complete the change.
        g.fx.Frames(1);
        EXPECT_EQ(g.scene().name(), "Garage");
        EXPECT_EQ(g.Shown("Loading"), c.expectScene != nullptr);
        g.fx.Frames(2);
        EXPECT_EQ(g.scene().name(), c.expectScene ? c.expectScene : "Garage");
    }
}

// Walks through the mode panel as a player would: open it, unlock the city with money and the
// stunts with cups, then press a play button. Unlocking works without owning the shown car;
// playing the city or the stunts does not.
TEST(VehicleSelect, TheModePanelPlaysOnlyAnOwnedCarAndOnlyAnUnlockedMode) {
    struct Case {
        const char* play;
        bool owned;
        const char* expectScene;
    };
    const Case cases[] = {
        {"ModeCityPlay", true, "Day_Car"},   {"ModeCityPlay", false, "Garage"},
        {"ModeStuntsPlay", true, "Garage"},  {"ModeStuntsPlay", false, "Garage"},
        {"ModeParkingPlay", true, "Garage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.play) + (c.owned ? " owned" : " not owned"));
        GameRun g;
        // Unlocking the city takes all 4000 coins, which the check for 0 below confirms.
        g.store().WriteInt("Coins", 4000);
        g.store().WriteInt("Cups", 10);
        g.store().WriteInt("CarID", 6);
        g.store().WriteInt("Car6", c.owned ? 3 : 0);
        g.Load("Garage");
        // A failed ASSERT inside a lambda leaves only the lambda, so the test itself goes on after
        // a refused press.
        auto press = [&](const char* name) {
            ASSERT_TRUE(g.Object(name)->GetComponent<Button>()->Press()) << name;
            g.fx.Frames(1);
        };
        press("ModeSelectButton");
        EXPECT_TRUE(g.Shown("ModeSelectPanel"));
        // The play button stays hidden until the city has been unlocked.
        EXPECT_FALSE(g.Shown("ModeCityPlay"));
        press("UnlockCityMoney");
        press("UnlockStuntsCups");
        EXPECT_EQ(g.store().ReadInt("Coins"), 0);
        press(c.play);
        g.fx.Frames(3);
        EXPECT_EQ(g.scene().name(), c.expectScene);
        // The stunt mode opens its level list, for an owned car only.
        if (std::string(c.play) == "ModeStuntsPlay") {
            EXPECT_EQ(g.Shown("StuntsList"), c.owned);
        }
        if (std::string(c.play) == "ModeParkingPlay") {
            EXPECT_TRUE(g.Shown("ParkingLevelSelect"));
            press("ParkingSelectClose");
            EXPECT_FALSE(g.Shown("ModeSelectPanel"));
        }
    }
    // With the city unlocked the garage's own city button leaves with the owned car.
    GameRun g;
    // Nothing else is seeded, so the shown car is car 0, owned from the first start, and its
    // number is what the city button writes.
    g.store().WriteInt("CityLockStatus", 1);
    g.Load("Garage");
    ASSERT_TRUE(g.Object("CityButton")->GetComponent<Button>()->Press());
    g.fx.Frames(3);
    EXPECT_EQ(g.scene().name(), "Day_Car");
    EXPECT_EQ(g.store().ReadInt("CarID"), 0);
}

// The panel opens in both cases and replaces the home panel. Ownership only decides whether the
// locked notice is shown on top.
TEST(VehicleSelect, CustomizingIsOpenOnlyForAnOwnedCar) {
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned);
        GameRun g;
        g.store().WriteInt("CarID", 4);
        g.store().WriteInt("Car4", owned ? 3 : 0);
        g.Load("Garage");
        ASSERT_TRUE(g.Object("CustomizeButton")->GetComponent<Button>()->Press());
        EXPECT_TRUE(g.Shown("CustomizationPanel"));
        EXPECT_FALSE(g.Shown("HomePanel"));
        EXPECT_EQ(g.Shown("CustomizeLocked"), !owned);
    }
}

// Covers numbers just outside the catalogue, far outside it and at the limits of int, where a
// careless step or index would overflow. The stored number is corrected as well, so later readers
// of CarID find a real car.
TEST(VehicleSelect, AStoredCarNumberWithoutACarFallsBackToTheFirstCar) {
    for (int stored : {99, -1, kCatalogCarCount, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(stored);
        GameRun g;
        g.store().WriteInt("CarID", stored);
        g.store().WriteInt("Coins", 1000000);
        g.Load("Garage");
        auto& select = g.Get<VehicleSelect>();
        EXPECT_EQ(select.ID, 0);
        EXPECT_EQ(g.store().ReadInt("CarID"), 0);
        EXPECT_EQ(PlayerCars(g.scene()), std::vector<std::string>{"0_Car"});
        EXPECT_EQ(select.vehiclePriceText->text, "Owned");
    }
}

// Sets the shown number directly, because loading would already have replaced it with 0. The
// wallet could pay for any car, so only the missing price can stop the sale.
TEST(VehicleSelect, AShownNumberWithoutAPriceSellsNothing) {
    GameRun g;
    g.store().WriteInt("Coins", 1000000);
    g.Load("Garage");
    auto& select = g.Get<VehicleSelect>();
    for (int id : {99, -1}) {
        SCOPED_TRACE(id);
        select.ID = id;
        select.BuyCar();
        EXPECT_EQ(g.store().ReadInt("Coins"), 1000000);
        // An unknown price is not the same as too little money, so the panel for missing coins
        // must stay closed.
        EXPECT_FALSE(g.Shown("NoCoins"));
        EXPECT_EQ(g.store().ReadInt("Car" + std::to_string(id)), 0);
        // Stepping on from a number without a car must work too, and the next round then
        // overwrites the number again.
        select.NextCar();
        select.PrevCar();
        g.fx.Frames(1);
    }
    // From -1 the steps lead back into the garage: next makes 0, previous stays at 0.
    EXPECT_EQ(select.ID, 0);
    EXPECT_EQ(select.vehiclePriceText->text, "Owned");
}

}  // namespace
}  // namespace bd
