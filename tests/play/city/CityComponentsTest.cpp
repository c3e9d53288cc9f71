/*
 * Checks the city's small components against the stored values they read and write: distance
 * driven, money, windows and speed cameras. Most tests follow one pattern: put a value in the
 * store, load a scene that holds the component, run frames or call a handler, then compare the
 * store, the component and the shown objects. The order is part of the set-up, since the wallet
 * and the speed cameras are given their stored values before the scene loads, while the distance
 * is written afterwards to show that the counter follows the store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/Text.h"
#include "platform/vehicle/DashboardReadings.h"
#include "play/city/CollisionItemCityCash.h"
#include "play/city/GameManagerCity.h"
#include "play/city/KilometresCounter.h"
#include "play/city/SpeedCameraController.h"
#include "progress/MoneyCounter.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Dashboard readings of a car held at one speed.
class HeldSpeed : public DashboardReadings {
  public:
    // A test sets the speed directly, so the distance depends on nothing but this number and the
    // frames run.
    float kmh = 0.f;
    float speedKmh() const override { return kmh; }
};

struct Kilometres {
    test::SceneFixture fx;
    KilometresCounter* counter = nullptr;
    HeldSpeed* speed = nullptr;
    Text* text = nullptr;

    explicit Kilometres(bool withInput = true) {
        fx.Load([&](Scene& s) {
            GameObject* o = s.CreateObject("Counter");
            // The readings go on the same object as the counter and before it. Leaving them out
            // gives the case in which the counter finds none and logs it.
            if (withInput) speed = o->AddComponent<HeldSpeed>();
            counter = o->AddComponent<KilometresCounter>();
            text = s.CreateObject("Distance")->AddComponent<Text>();
            counter->ClaimedDistance = text;
        });
    }
    float Stored() { return fx.engine.store.ReadFloat("TraveledKilometers"); }
};

TEST(KilometresCounterTest, ThirtySixKmhForAHundredSecondsAddsOneKilometre) {
    Kilometres k;
    k.fx.engine.store.WriteFloat("TraveledKilometers", 2.5f);
    // 36 km/h is 10 m a second, or 0.01 km. 6000 frames are 100 s at 60 frames a second and add 1
    // km, which takes the total from 2.5 to 3.5.
    k.speed->kmh = 36.f;
    k.fx.Frames(6000);
    EXPECT_NEAR(k.Stored(), 3.5f, 1e-3f);
    EXPECT_EQ(k.text->text, "3.50");
}

TEST(KilometresCounterTest, ALargeTotalStillGrowsByEveryFrame) {
    Kilometres k;
    // A frame adds 0.01 / 60, about 0.00017 km, while neighbouring floats near 5000 lie about
    // 0.00049 apart. Adding that to a float total would round back to 5000 every time, so the
    // fraction must be carried more finely between frames.
    k.fx.engine.store.WriteFloat("TraveledKilometers", 5000.f);
    k.speed->kmh = 36.f;
    k.fx.Frames(6000);
    EXPECT_NEAR(k.Stored(), 5001.f, 2e-3f);
}

TEST(KilometresCounterTest, FollowsAStoredTotalChangedByAnotherWriter) {
    Kilometres k;
    k.speed->kmh = 36.f;
    k.fx.Frames(60);
    // The counter has its own running sum by now, about 0.01 km. It must take over the 10 written
    // here; going on with its own sum would wipe out the other writer's value.
    k.fx.engine.store.WriteFloat("TraveledKilometers", 10.f);
    k.fx.Frames(1);
    EXPECT_NEAR(k.Stored(), 10.f, 1e-3f);
}

TEST(KilometresCounterTest, ABrokenStoredTotalStartsAgainFromZero) {
    for (float broken :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Kilometres k;
        // Adding to a NaN or an infinity never gives a usable number again, so without the restart
        // the total would stay broken for good. From zero, 600 frames at 36 km/h give 0.1 km.
        k.fx.engine.store.WriteFloat("TraveledKilometers", broken);
        k.speed->kmh = 36.f;
        k.fx.Frames(600);
        EXPECT_NEAR(k.Stored(), 0.1f, 1e-3f);
        EXPECT_EQ(k.text->text, "0.10");
    }
}

TEST(KilometresCounterTest, WithoutDashboardReadingsItLogsAndCountsNothing) {
    Kilometres k(false);
    EXPECT_TRUE(k.fx.engine.log.Contains("Input Is Missing"));
    // Written after the load and read back exactly: without readings the counter must leave the
    // stored total untouched.
    k.fx.engine.store.WriteFloat("TraveledKilometers", 1.5f);
    k.fx.Frames(60);
    EXPECT_EQ(k.Stored(), 1.5f);
}

struct City {
    test::SceneFixture fx;
    MoneyCounter* wallet = nullptr;
    GameManagerCity* manager = nullptr;

    explicit City(int money) {
        // The money goes into the store before the scene loads, because that is where the wallet
        // gets its starting amount.
        fx.engine.store.WriteInt("Coins", money);
        fx.Load([&](Scene& s) {
            wallet = s.CreateObject("Wallet")->AddComponent<MoneyCounter>();
            manager = s.CreateObject("Manager")->AddComponent<GameManagerCity>();
            for (GameObject** w : {&manager->OnTraffic, &manager->EarnWindow, &manager->TrafficCars,
                                   &manager->TrafficButton}) {
                *w = s.CreateObject("Window");
                (*w)->SetActive(false);
            }
        });
        // Shown after all four were hidden, this gives the state in which the player is looking at
        // the offer: window and button visible, cars and earn window not.
        manager->OnTraffic->SetActive(true);
        manager->TrafficButton->SetActive(true);
    }
};

TEST(GameManagerCityTest, TrafficIsSoldForFiveHundredOnlyWhenTheWalletHoldsThem) {
    struct Case {
        int money;
        bool sold;
    };
    // 499 and 500 sit on either side of the price. A refused purchase must change no money and
    // open the earn window, leaving the offer where it was.
    for (Case c : {Case{0, false}, Case{499, false}, Case{500, true}, Case{12000, true}}) {
        SCOPED_TRACE(c.money);
        City city(c.money);
        city.manager->ActivateTraffic();
        const int left = c.sold ? c.money - 500 : c.money;
        EXPECT_EQ(city.wallet->amount, left);
        EXPECT_EQ(city.fx.engine.store.ReadInt("Coins"), left);
        EXPECT_EQ(city.manager->TrafficCars->activeSelf(), c.sold);
        EXPECT_EQ(city.manager->EarnWindow->activeSelf(), !c.sold);
        EXPECT_EQ(city.manager->OnTraffic->activeSelf(), !c.sold);
        EXPECT_EQ(city.manager->TrafficButton->activeSelf(), !c.sold);
    }
}

TEST(GameManagerCityTest, TrafficAlreadyDrivingIsNotPaidForAgain) {
    City city(1500);
    city.manager->ActivateTraffic();
    city.manager->OpenTrafficWindow();
    // The first purchase leaves 1000 of 1500. The second must not take another 500, but it still
    // has to close the window that was opened again.
    city.manager->ActivateTraffic();
    EXPECT_EQ(city.wallet->amount, 1000);
    EXPECT_FALSE(city.manager->OnTraffic->activeSelf());
}

TEST(GameManagerCityTest, EachButtonShowsOrHidesItsWindow) {
    City city(0);
    using Op = void (GameManagerCity::*)();
    struct Case {
        // Pointers to members let one loop run the same check over different windows and their
        // pairs of methods.
        GameObject* GameManagerCity::*window;
        Op open;
        Op close;
    };
    const Case cases[] = {
        {&GameManagerCity::PauseMenu, &GameManagerCity::OpenPause, &GameManagerCity::ResumePause},
        {&GameManagerCity::Setings, &GameManagerCity::OpenSettings, &GameManagerCity::CloseSet},
        {&GameManagerCity::NoAdsWindow, &GameManagerCity::OpenNoAdsWindow,
         &GameManagerCity::CloseNoAdsWindow},
        {&GameManagerCity::OnTraffic, &GameManagerCity::OpenTrafficWindow,
         &GameManagerCity::CloseTrafficWindow},
        {&GameManagerCity::OnDrift, &GameManagerCity::OpenDriftWindow,
         &GameManagerCity::CloseDriftWindow},
    };
    for (const Case& c : cases) {
        GameManagerCity& m = *city.manager;
        // Windows the fixture did not create are null here and get an object now; the one it did
        // create is used as it is.
        if (!(m.*c.window)) m.*c.window = city.fx.scene().CreateObject("Extra");
        GameObject* w = m.*c.window;
        // Hidden first, so the open call has to do something for the check after it to pass.
        w->SetActive(false);
        (m.*c.open)();
        EXPECT_TRUE(w->activeSelf());
        (m.*c.close)();
        EXPECT_FALSE(w->activeSelf());
    }
    // Stands outside the table because there is no open method paired with it there; the window is
    // shown by hand.
    city.manager->EarnWindow->SetActive(true);
    city.manager->CloseEarnWindow();
    EXPECT_FALSE(city.manager->EarnWindow->activeSelf());
}

struct Cash {
    test::SceneFixture fx;
    MoneyCounter* wallet = nullptr;
    CollisionItemCityCash* cash = nullptr;
    GameObject* player = nullptr;

    Cash() {
        fx.Load([&](Scene& s) {
            wallet = s.CreateObject("Wallet")->AddComponent<MoneyCounter>();
            GameObject* pickUp = s.CreateObject("Cash");
            cash = pickUp->AddComponent<CollisionItemCityCash>();
            // The pick-up names its own object as the thing to hide, so hiding it when the display
            // ends removes the pick-up itself.
            cash->CashPoint = pickUp;
            cash->CashPointWindow = s.CreateObject("Window");
            cash->CashPointWindow->SetActive(false);
            player = s.CreateObject("Car");
            player->tag = "Player";
        });
    }
};

TEST(CollisionItemCityCashTest, EveryEntryDuringTheDisplayPaysAndThePickUpGoesAfterIt) {
    Cash c;
    c.cash->OnTriggerEnter(*c.player);
    EXPECT_EQ(c.wallet->amount, 100);
    EXPECT_TRUE(c.cash->CashPointWindow->activeSelf());
    // 120 frames and the 20 below make 140, or 2.33 s, just over the 2.2 s counted from the first
    // entry. Had the second entry restarted the wait, only 0.33 s would have passed and the window
    // would still be up.
    c.fx.Frames(120);  // 2 s
    c.cash->OnTriggerEnter(*c.player);
    EXPECT_EQ(c.wallet->amount, 200);
    c.fx.Frames(20);  // the display ends 2.2 s after the first entry, not after the second
    EXPECT_FALSE(c.cash->CashPointWindow->activeSelf());
    EXPECT_FALSE(c.cash->CashPoint->activeSelf());
    EXPECT_EQ(c.fx.engine.store.ReadInt("Coins"), 200);
}

TEST(CollisionItemCityCashTest, OnlyThePlayerCollectsAndNotWhileCanCollidIsSet) {
    Cash c;
    GameObject* other = c.fx.scene().CreateObject("Traffic");
    other->tag = "Traffic";
    c.cash->OnTriggerEnter(*other);
    // Despite how it reads, setting this flag blocks the pick-up: the player's entry then pays
    // nothing and starts no timer.
    c.cash->CanCollid = true;
    c.cash->OnTriggerEnter(*c.player);
    EXPECT_EQ(c.wallet->amount, 0);
    EXPECT_FALSE(c.cash->timerIsRunning);
}

TEST(SpeedCameraControllerTest, EachStoredStageShowsItsCameraAndStageFourNone) {
    // Visibility of the 80, 120, 190, 250 cameras after a frame, from all shown.
    struct Case {
        int stage;
        std::array<bool, 4> shown;
    };
    // Stages 1 to 3 leave a single camera shown and 4 hides them all. At 0, 5 and -1 the cameras
    // keep the state they started in, which is shown.
    const Case cases[] = {{0, {true, true, true, true}},     {1, {false, true, false, false}},
                          {2, {false, false, true, false}},  {3, {false, false, false, true}},
                          {4, {false, false, false, false}}, {5, {true, true, true, true}},
                          {-1, {true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        test::SceneFixture fx;
        fx.engine.store.WriteInt("Point3", c.stage);
        SpeedCameraController* controller = nullptr;
        fx.Load([&](Scene& s) {
            controller = s.CreateObject("Controller")->AddComponent<SpeedCameraController>();
            for (GameObject*& camera : controller->cameras) camera = s.CreateObject("Camera");
        });
        // The point is counted from 1 and the camera from 0, so (3, 0) is the first camera of the
        // third point.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(controller->Camera(3, k)->activeSelf(), c.shown[k]);
    }
}

TEST(SpeedCameraControllerTest, PointOnesEightyCameraShowsOnAFreshStore) {
    test::SceneFixture fx;
    SpeedCameraController* controller = nullptr;
    fx.Load([&](Scene& s) {
        controller = s.CreateObject("Controller")->AddComponent<SpeedCameraController>();
        for (GameObject*& camera : controller->cameras) {
            camera = s.CreateObject("Camera");
            // Starting from hidden, the opposite of the test above, makes a visible camera the
            // controller's doing. The same camera of point 2 must stay hidden.
            camera->SetActive(false);
        }
    });
    EXPECT_TRUE(controller->Camera(1, 0)->activeSelf());
    EXPECT_FALSE(controller->Camera(2, 0)->activeSelf());
}

}  // namespace
}  // namespace bd
