#include <gtest/gtest.h>

#include "content/CarCatalog.h"
#include "content/LevelRewards.h"

namespace bd {
namespace {

// A new player has no money; parking the first levels cleanly must buy the first car for sale
// after about five of them, not sooner than four.
TEST(LevelRewardsTest, FiveCleanLevelsBuyTheFirstCarForSale) {
    const std::int32_t price = FindCar(1)->price;
    auto rules = ParkingLevelRules();
    std::int32_t four = 0;
    for (int i = 0; i < 4; ++i) four += rules[i].awards[0];
    EXPECT_LT(four, price);
    EXPECT_GE(four + rules[4].awards[0], price);
}

}  // namespace
}  // namespace bd
