/*
 * Checks items that react when something enters or leaves their trigger, by calling the handlers
 * directly with no physics involved. The fixture's Load builds a car, a crate, a hidden panel and
 * the item under test, and lets each test wire the item's references before the scene starts. The
 * tests then send in the crate, which must not set the item off, and the car, which must, and look
 * at the panel, the wallet, the store or a finish's flag.
 */
#include <gtest/gtest.h>

#include "platform/carkit/ParkingJudge.h"
#include "play/levels/CollisionItemFinish.h"
#include "play/levels/CollisionItemMissionA.h"
#include "play/levels/CollisionItemStuntsFinish.h"
#include "play/levels/CourseStartLine.h"
#include "play/levels/FinishCollision.h"
#include "progress/MoneyCounter.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// The trigger items' handlers, called as the engine's physics calls them, with the car and
// with another object.
struct Triggers : ::testing::Test {
    test::SceneFixture fx;
    GameObject* car = nullptr;
    GameObject* crate = nullptr;
    GameObject* panel = nullptr;

    // The extra callback runs last inside the load, when the car, crate, panel and item already
    // exist, so it can hand the panel to the item.
    template <typename Item>
    Item* Load(std::function<void(Scene&, Item*)> more = {}) {
        Item* item = nullptr;
        fx.Load([&](Scene& s) {
            car = s.CreateObject("Car");
            // The tag is what marks the car as the player; the crate gets none.
            car->tag = "Player";
            crate = s.CreateObject("Crate");
            panel = s.CreateObject("Panel");
            panel->SetActive(false);
            item = s.CreateObject("Item")->AddComponent<Item>();
            if (more) more(s, item);
        });
        return item;
    }
};

TEST_F(Triggers, StuntsFinishShowsItsPanelAndFindsTheJudge) {
    ParkingJudge* judge = nullptr;
    auto* f = Load<CollisionItemStuntsFinish>([&](Scene& s, CollisionItemStuntsFinish* item) {
        item->FinishSuccess = panel;
        GameObject* manager = s.CreateObject("Manager");
        // The test does not assign triggerManager itself: the item has to find the judge in the
        // scene by the end of the load.
        manager->tag = "Manager";
        judge = manager->AddComponent<ParkingJudge>();
    });
    EXPECT_EQ(f->triggerManager, judge);
    f->OnTriggerEnter(*crate);
    EXPECT_FALSE(panel->activeSelf());
    // A set CanCollid blocks even the car; clearing it lets the same call open the panel.
    f->CanCollid = true;
    f->OnTriggerEnter(*car);
    EXPECT_FALSE(panel->activeSelf());
    f->CanCollid = false;
    f->OnTriggerEnter(*car);
    EXPECT_TRUE(panel->activeSelf());
    // Unlike the finish block's contact, this trigger leaves the level count alone.
    EXPECT_EQ(fx.engine.store.ReadInt("LevelNum"), 0);
}

TEST_F(Triggers, MissionPointOpensForTheCarAndClosesForAnyoneLeaving) {
    auto* m = Load<CollisionItemMissionA>(
        [&](Scene&, CollisionItemMissionA* item) { item->OptionsPanel = panel; });
    m->OnTriggerEnter(*crate);
    EXPECT_FALSE(panel->activeSelf());
    m->OnTriggerEnter(*car);
    EXPECT_TRUE(panel->activeSelf());
    // Leaving is not filtered as entering is, so the crate closes a panel that the car opened.
    m->OnTriggerExit(*crate);
    EXPECT_FALSE(panel->activeSelf());
    m->CanCollid = true;
    m->OnTriggerEnter(*car);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Triggers, CashPointPaysAHundredOnEveryEntry) {
    // Stored before the load, so the wallet starts from 50.
    fx.engine.store.WriteInt("Coins", 50);
    MoneyCounter* wallet = nullptr;
    auto* cash = Load<FinishCollision>([&](Scene& s, FinishCollision* item) {
        wallet = s.CreateObject("Wallet")->AddComponent<MoneyCounter>();
        item->MoneyCounter = wallet;
        item->CashPointWindow = panel;
    });
    cash->OnTriggerEnter(*crate);
    EXPECT_EQ(wallet->amount, 50);
    EXPECT_FALSE(panel->activeSelf());
    // The item does not use itself up: three entries give 150, 250 and 350.
    for (int i = 1; i <= 3; ++i) {
        cash->OnTriggerEnter(*car);
        EXPECT_EQ(wallet->amount, 50 + 100 * i);
    }
    EXPECT_TRUE(panel->activeSelf());
    // The payment has to reach the store as well as the wallet's own amount.
    EXPECT_EQ(fx.engine.store.ReadInt("Coins"), 350);
    cash->CanCollid = true;
    cash->OnTriggerEnter(*car);
    EXPECT_EQ(wallet->amount, 350);
}

TEST_F(Triggers, AStartLineStartsTheClockAndArmsTheFinishOnce) {
    CollisionItemFinish* finish = nullptr;
    auto* line = Load<CourseStartLine>([&](Scene& s, CourseStartLine* item) {
        finish = s.CreateObject("Finish")->AddComponent<CollisionItemFinish>();
        // The finish starts switched off, and crossing the line is what clears the flag.
        finish->CanCollid = true;
        item->finish = finish;
        // The hidden panel plays the clock, so its active flag tells whether the clock was
        // started.
        item->clock = panel;
    });
    line->OnTriggerEnter(*crate);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(finish->CanCollid);
    line->OnTriggerEnter(*car);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(finish->CanCollid);
    // Hidden by hand, so that a second start would show.
    panel->SetActive(false);
    line->OnTriggerEnter(*car);
    EXPECT_FALSE(panel->activeSelf()) << "only the first crossing starts the clock";
}

}  // namespace
}  // namespace bd
