#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/CarCatalog.h"
#include "content/CarTemplates.h"
#include "garage/CarShopController.h"

namespace bd {
namespace {

TEST(CarCatalog, HoldsOneCarPerTemplateAndNothingOutsideThem) {
    ASSERT_EQ(AllCars().size(), static_cast<std::size_t>(kCarTemplateCount));
    for (int n : {-1, kCatalogCarCount, 1000}) EXPECT_EQ(FindCar(n), nullptr) << n;
    std::set<std::string> names;
    for (const CarInfo& car : AllCars()) {
        EXPECT_FALSE(std::string(car.name).empty());
        names.insert(car.name);
        EXPECT_GT(car.massKg, 500.f);
        EXPECT_GT(car.wheelbaseM, 1.5f);
        EXPECT_LT(car.wheelbaseM, car.lengthM);
        EXPECT_GT(car.wheelRadiusM * 2, 0.4f);
        EXPECT_LT(car.wheelRadiusM * 2, car.heightM);
    }
    EXPECT_EQ(names.size(), AllCars().size());
}

// The garage and the shop ask the same money for the same car.
TEST(CarCatalog, GaragePricesMatchTheShopsMoneyPrices) {
    EXPECT_EQ(FindCar(0)->price, 0);
    for (const ShopPosition& p : CarShopController::Positions()) {
        ASSERT_NE(FindCar(p.car), nullptr) << p.car;
        EXPECT_EQ(FindCar(p.car)->price, p.money) << p.car;
    }
}

}  // namespace
}  // namespace bd
