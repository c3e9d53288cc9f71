/*
 * Loads the garage and then the shop in one engine and checks that the action strings in their
 * screen tables resolve against the running scene. A single helper takes each table: it skips rows
 * without an action, and for the others expects an empty error text from CheckButtonAction and an
 * object with the row's name.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "content/GarageScreens.h"
#include "content/ShopScreens.h"
#include "platform/ui/ButtonAction.h"
#include "scenes/GameScenes.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

void ExpectEveryActionResolves(Scene& s, std::span<const ScreenItem> table) {
    for (const ScreenItem& item : table) {
        if (item.action.empty()) continue;
        EXPECT_EQ(CheckButtonAction(s, item.action), "") << item.name << ": " << item.action;
        EXPECT_NE(s.Find(std::string(item.name)), nullptr) << item.name;
    }
}

// A button whose action names a component or an object that its scene lacks would do nothing.
TEST(ScreenActions, EveryButtonOfTheGarageAndTheShopReachesWhatItNames) {
    test::SceneFixture fx;
    RegisterGameScenes(fx.engine);
    fx.engine.LoadScene("Garage");
    // LoadScene only asks for the change: the first frame switches and the second runs Start, so
    // fx.scene() is the new scene afterwards.
    fx.Frames(2);
    for (auto table :
         {GarageHomeScreen(), GarageCustomizeScreen(), GarageMenuScreen(), GarageMoneyWindows()})
        ExpectEveryActionResolves(fx.scene(), table);

    fx.engine.LoadScene("Shop");
    fx.Frames(2);
    for (auto table : {ShopHeadScreen(), ShopFootScreen()})
        ExpectEveryActionResolves(fx.scene(), table);
    ScreenRows cards;
    // The cards come from AddShopCard, not from a fixed table, so rows numbered 1 to 15 are made
    // here and checked against the same shop scene.
    for (int n = 1; n <= 15; ++n) AddShopCard(cards, {n, "Car", 1, 2, "0_Car", glm::vec4(1.f)});
    ExpectEveryActionResolves(fx.scene(), cards.Rows());
}

}  // namespace
}  // namespace bd
